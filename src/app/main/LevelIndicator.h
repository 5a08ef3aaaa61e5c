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
    // Hides the bars and forgets the marked level: the answer they marked is gone.
    void clear();
    bool isShown() const;

    // The level and volume of the last mark that succeeded, which the display boxes go on
    // showing after the bars were hidden; nothing before the first or after clear().
    struct MarkedLevel {
        double level = 0.0;
        double volume = 0.0;
    };
    std::optional<MarkedLevel> markedLevel() const;
    // The shown bars in pixels of the chart, so a drawing of the chart can carry them; nothing
    // while they are hidden.
    std::optional<LevelIndicatorOverlay::Places> barsOverChart() const;

  private:
    Application& m_app;
    CurveChartView& m_chart;
    QWidget& m_panel;
    LevelIndicatorOverlay m_overlay;
    std::optional<MarkedLevel> m_marked;
};

}  // namespace tavmeli
