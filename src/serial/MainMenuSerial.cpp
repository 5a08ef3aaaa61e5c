// Tide Data › Comm. Properties › Valeport Model 780.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::mnuTideGaugeValeport780_Click() {}

}  // namespace tavmeli
