// File › Download/Import › Volume from Terramodel.
#include "app/frmMainMenu.h"
#include "import/dlgBrowseTerramodel.h"

namespace tavmeli {

void frmMainMenu::mnuDownloadTerramodel_Click() {
    m_context.forms().show<dlgBrowseTerramodel>();
}

}  // namespace tavmeli
