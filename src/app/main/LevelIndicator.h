#pragma once

#include <optional>

#include "ui/LevelIndicatorOverlay.h"

class QWidget;

namespace tavmeli {

class Application;
class CurveChartView;

// The level indicator over the storage curve chart: the overlay's two bars placed for a level
// and its volume from the chart's place and plot rectangle, the calibration offsets and the
// curve's first and last rows.
class LevelIndicator {
  public:
    // The bars are made now, as the last children of the panel that holds the chart.
    LevelIndicator(QWidget& panel, Application& app, CurveChartView& chart);

    // Shows the bars at the level, or hides them when the curve has no extent to mark it on;
    // false (with the bars left as they are) when the curve's first or last row is no number.
    bool mark(double level, double volume);
    void hide();
    // Hides the bars: the answer they marked is gone.
    void clear();
    bool isShown() const;

    // The bars, so a drawing of the chart can carry them, and the panel they lie on.
    const LevelIndicatorOverlay& bars() const { return m_overlay; }
    const QWidget& panel() const { return m_panel; }

  private:
    Application& m_app;
    CurveChartView& m_chart;
    QWidget& m_panel;
    LevelIndicatorOverlay m_overlay;
};

}  // namespace tavmeli
