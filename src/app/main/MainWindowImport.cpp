// File › Download/Import › Volume from Terramodel.
#include "app/main/MainWindow.h"

#include "app/import/ReportFilePage.h"

namespace tavmeli {

void MainWindow::mnuDownloadTerramodel_Click() {
    m_app.windows().show<ReportFilePage>();
}

}  // namespace tavmeli
