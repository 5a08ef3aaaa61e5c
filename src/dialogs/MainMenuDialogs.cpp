// File › Measurement units, File › Reduced depth properties and About.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::mnuFileUnits_Click() {}
void frmMainMenu::mnuFileRDProp_Click() {}
void frmMainMenu::mnuAbout_Click() {}

}  // namespace tavmeli
