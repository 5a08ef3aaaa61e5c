// The calibration panel's opening button.
#include "app/main/CalibrationPanel.h"
#include "app/main/MainWindow.h"
#include "ui/CalibrationMarker.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

void MainWindow::buildCalibrationPanel() {
    UserCtlCalib = new CalibrationMarker(FrameTES);
    UserCtlCalib->setObjectName(QStringLiteral("UserCtlCalib"));
    resizeTwips(*UserCtlCalib, 375, 495);
    UserCtlCalib->hide();
    FrameCalibrate = new CalibrationPanel(FrameTES, m_app, *ChartFraTESCalc, *UserCtlCalib);
    // The marker lies above the panel.
    UserCtlCalib->raise();
}

void MainWindow::openCalibrationPanel() {
    FrameCalibrate->openPanel();
}

}  // namespace tavmeli
