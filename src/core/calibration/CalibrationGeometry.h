#pragma once

#include <optional>

#include "calibration/CalibrationOffsets.h"
#include "calibration/ChartPlace.h"
#include "chart/ChartAxes.h"

namespace tavmeli {

// The plot grid edge that each of the calibration panel's four offset bars sets. A horizontal
// bar's value grows to the right and a vertical bar's downwards, so the right and bottom bars
// hold the negated offset.
enum class GridEdge { Left, Right, Top, Bottom };
inline constexpr GridEdge kGridEdges[] = {GridEdge::Left, GridEdge::Right, GridEdge::Top,
                                          GridEdge::Bottom};

struct BarRange {
    int minimum = 0;
    int maximum = 0;
};
// One arrow click moves a bar by one pixel's worth of twips.
inline constexpr int kOffsetBarStep = 15;

BarRange offsetBarRange(GridEdge edge);
bool isHorizontal(GridEdge edge);

// The value a bar takes on opening the panel: its offset (negated for the right and bottom bars),
// brought into the bar's range, so a hand-edited offset out of range opens at the nearest end.
int barValueForOffsets(GridEdge edge, const CalibrationOffsets& offsets);

// Where a bar's value puts the marker on the trial plot grid edge: its left side for the
// horizontal bars, its top side for the vertical ones.
double markerAtGridEdge(GridEdge edge, const ChartPlace& chart, const PlotRectangle& plot,
                        int barValue);
// The offset a bar's value stands for, as its button shows it: never negative within the range.
int offsetOfBarValue(GridEdge edge, int barValue);

// The marker's left side where the chart draws the volume on the trial grid: (volume - V0) x scale
// right of the trial left grid edge, the scale from the left and right bars' current values.
// Nothing when the curve's first and last volumes are equal.
std::optional<double> markerLeftForVolume(const ChartPlace& chart, const PlotRectangle& plot,
                                          int leftBarValue, int rightBarValue, double firstVolume,
                                          double lastVolume, double volume);
// The marker's top side where the chart draws the elevation: (E1 - elevation) x scale below the
// grid's top edge, with the stored top offset for that edge and the top and bottom bars' current
// values for the scale. Nothing when the curve's first and last elevations are equal.
std::optional<double> markerTopForElevation(const ChartPlace& chart, const PlotRectangle& plot,
                                            int storedTopOffset, int topBarValue,
                                            int bottomBarValue, double firstElevation,
                                            double lastElevation, double elevation);

// The offsets that applying the bars stores: their absolute values.
CalibrationOffsets offsetsFromBars(int leftBarValue, int rightBarValue, int topBarValue,
                                   int bottomBarValue);

}  // namespace tavmeli
