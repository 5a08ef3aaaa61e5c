/*
 * Splits a table width into two columns about 1200 twips short of it: 10000 gives 3750 and 5050.
 */
#include "curve/CurveTableColumns.h"

#include "numbers/NumberText.h"

namespace tavmeli {

std::array<int, 2> curveColumnWidths(int tableWidthTwips) {
    return {static_cast<int>(roundHalfEven((tableWidthTwips - 2500) / 2.0)),
            static_cast<int>(roundHalfEven((tableWidthTwips + 100) / 2.0))};
}

}  // namespace tavmeli
