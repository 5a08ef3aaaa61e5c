// File › Download/Import › Volume from Terramodel.
#include "app/frmMainMenu.h"

namespace tavmeli {

void frmMainMenu::mnuDownloadTerramodel_Click() {}

}  // namespace tavmeli
