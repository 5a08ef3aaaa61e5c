// The curve chart's set-up.
#include "app/frmMainMenu.h"

namespace tavmeli {

bool frmMainMenu::SetUpCurveChart(ChartScale /*scale*/) {
    return true;
}

}  // namespace tavmeli
