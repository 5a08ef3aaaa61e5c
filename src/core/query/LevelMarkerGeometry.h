#pragma once

#include <optional>

#include "calibration/CalibrationOffsets.h"
#include "chart/ChartAxes.h"

namespace tavmeli {

// The thickness of both indicator bars, in twips.
inline constexpr double kIndicatorBarThickness = 30.0;

// Everything the level indicator is computed from. Places and sizes are twips in the work
// panel's coordinates; the plot rectangle is as the chart reports it.
struct IndicatorInputs {
    double chartLeft = 0.0;
    double chartTop = 0.0;
    double chartWidth = 0.0;
    double chartHeight = 0.0;
    PlotRectangle plot;
    CalibrationOffsets offsets;
    double firstVolume = 0.0;     // V0
    double lastVolume = 0.0;      // V1
    double firstElevation = 0.0;  // E0
    double lastElevation = 0.0;   // E1
    double level = 0.0;           // H, the level asked for
    double volume = 0.0;          // the curve's volume at H
};

struct IndicatorBar {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The horizontal bar runs from the plot grid's left edge to the curve at the level, the vertical
// bar from there down to the grid's bottom edge.
struct IndicatorBars {
    IndicatorBar horizontal;
    IndicatorBar vertical;
};

// Places the bars on the plot grid, the plot rectangle (rounded to whole twips) inset by the
// calibration offsets: with the vertical scale (twips per elevation unit) the level lies
// (E1 - H) x scale below the grid's top edge and the vertical bar is (H - E0) x scale high,
// which holds for curves above, below and across zero.
// A column that falls from the first row to the last (drawn by the chart on a reversed axis) is
// scaled the same way, from its first row's value to its last row's. A negative width or height
// is drawn as 0, and both bars are kept inside the chart. Nothing is returned when a scale cannot
// be computed (first and last row share their volume or their elevation, as in a one-row curve).
std::optional<IndicatorBars> levelIndicatorBars(const IndicatorInputs& in);

}  // namespace tavmeli
