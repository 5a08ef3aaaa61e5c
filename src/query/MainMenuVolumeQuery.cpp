// The volume query: Get Volume and Enter in the level box.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::cmdGetVolume_Click() {}

}  // namespace tavmeli
