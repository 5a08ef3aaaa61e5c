// File › Measurement units, File › Reduced depth properties and About.
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/main/MainWindow.h"

namespace tavmeli {

void MainWindow::openUnitsDialog() {
    m_app.windows().show<UnitsDialog>();
}

void MainWindow::openReducedDepthDialog() {
    m_app.windows().show<ReducedDepthDialog>();
}

void MainWindow::openAboutDialog() {
    m_app.windows().show<AboutDialog>();
}

}  // namespace tavmeli
