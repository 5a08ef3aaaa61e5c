#pragma once

class QWidget;

namespace tavmeli {

// The calibration panel's picture of a chart: the chart's outline drawn thick, the plot rectangle
// dashed inside it and the plot grid within that. The lines are the panel's first children, so
// the buttons that stand on the picture lie above them; they are named "CalLine_<n>" in the
// order drawn.
void addCalibrationDiagram(QWidget& panel);

}  // namespace tavmeli
