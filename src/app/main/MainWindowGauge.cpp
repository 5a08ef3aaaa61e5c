// Tide Data › Comm. Properties › Valeport Model 780.
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"

namespace tavmeli {

// Shows the capture window; when it is already loaded its port, text and capture go on.
void MainWindow::openGaugeCapture() {
    m_app.windows().show<GaugeCaptureWindow>();
}

}  // namespace tavmeli
