// File › Download/Import › Volume from Terramodel.
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"

namespace tavmeli {

void MainWindow::openReportImport() {
    m_app.windows().show<ReportFilePage>();
}

}  // namespace tavmeli
