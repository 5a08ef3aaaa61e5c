#pragma once

#include <QString>

#include "curve/CurveAxisRange.h"
#include "ui/CurveChartView.h"

namespace tavmeli {

class Application;

// The chart's two scale modes: both axes 0 to 1000, or from the curve's first and last rows.
enum class ChartScale { Fixed, FromData };

// Sets the storage curve chart up from the curve and the units: the chart takes the curve's ends,
// then the axis titles with the units of the moment, the ranges of the scale mode and the curve's
// points.
class CurveChartSetup {
  public:
    CurveChartSetup(Application& app, CurveChartView& chart);

    // False when a range bound of the from-data scale is not a number; the steps before it stay
    // done (each axis takes its title, then its maximum, then its minimum).
    bool applyScale(ChartScale scale);

    // Has the chart take the curve's first and last rows without drawing them: an Open that read
    // its rows hands them on even when the chart cannot be set up from them, so the level bars and
    // the calibration then find no scale rather than the previous curve's.
    void takeCurveEnds();

  private:
    bool applyAxis(CurveChartView::Axis axis, const QString& title, CurveColumn column,
                   ChartScale scale);

    Application& m_app;
    CurveChartView& m_chart;
};

}  // namespace tavmeli
