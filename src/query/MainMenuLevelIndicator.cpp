// The level indicator bars over the chart.
#include "app/frmMainMenu.h"

namespace tavmeli {

bool frmMainMenu::DrawLevelIndicator() {
    return true;
}

}  // namespace tavmeli
