// The calibration panel's opening button.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::ComCalibrate_Click() {}

}  // namespace tavmeli
