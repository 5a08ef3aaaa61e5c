// File › Measurement units, File › Reduced depth properties and About.
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/main/MainWindow.h"

namespace tavmeli {

void MainWindow::mnuFileUnits_Click() {
    m_app.windows().show<UnitsDialog>();
}

void MainWindow::mnuFileRDProp_Click() {
    m_app.windows().show<ReducedDepthDialog>();
}

void MainWindow::mnuAbout_Click() {
    m_app.windows().show<AboutDialog>();
}

}  // namespace tavmeli
