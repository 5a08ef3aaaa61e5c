// The calibration panel's opening button.
#include "app/frmMainMenu.h"
#include "common/TwipsGeometry.h"
#include "query/CalibrationMarker.h"
#include "query/CalibrationPanel.h"

namespace tavmeli {

void frmMainMenu::buildCalibrationPanel() {
    UserCtlCalib = new CalibrationMarker(FrameTES);
    UserCtlCalib->setObjectName(QStringLiteral("UserCtlCalib"));
    resizeTwips(*UserCtlCalib, 375, 495);
    UserCtlCalib->hide();
    FrameCalibrate = new CalibrationPanel(FrameTES, m_context, *ChartFraTESCalc, *UserCtlCalib);
    // The marker lies above the panel.
    UserCtlCalib->raise();
}

void frmMainMenu::ComCalibrate_Click() {
    FrameCalibrate->openPanel();
}

}  // namespace tavmeli
