#pragma once

#include <optional>

#include "chart/ChartAxes.h"
#include "settings/ProgramState.h"

namespace tavmeli {

// The chart's place and size in the work panel, in twips.
struct ChartPlace {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The four offset bars of the calibration panel. A horizontal bar's value grows to the right and
// a vertical bar's downwards; the right and bottom bars hold the negated offset.
enum class CalibrationBar { GridLeft, GridRight, GridTop, GridBottom };

struct BarRange {
    int minimum = 0;
    int maximum = 0;
};
inline constexpr int kCalibrationBarStep = 15;

BarRange calibrationBarRange(CalibrationBar bar);
bool isHorizontal(CalibrationBar bar);

// The value a bar takes on opening the panel: its offset (negated for the right and bottom bars),
// brought into the bar's range, so a hand-edited offset out of range opens at the nearest end.
int loadedBarValue(CalibrationBar bar, const CalibrationOffsets& offsets);

// The marker coordinate that a bar's value sets: its Left for the horizontal bars, its Top for
// the vertical ones, on the trial plot grid edge.
double markerCoordinateForBar(CalibrationBar bar, const ChartPlace& chart,
                              const PlotRectangle& plot, int value);
// The number the bar's button shows: the trial offset, never negative within the bar's range.
int captionValueForBar(CalibrationBar bar, int value);

// Test X: the marker's Left where the chart draws the volume x on the trial grid: (x - V0) x scale
// right of the trial left grid edge, the scale from the left and right bars' current values.
// Nothing when the curve's first and last volumes are equal.
std::optional<double> testXMarkerLeft(const ChartPlace& chart, const PlotRectangle& plot,
                                      int leftValue, int rightValue, double firstVolume,
                                      double lastVolume, double x);
// Test Y: the marker's Top where the chart draws the elevation y: (E1 - y) x scale below the grid's
// top edge, with the stored top offset for that edge and the top and bottom bars' current values
// for the scale. Nothing when the curve's first and last elevations are equal.
std::optional<double> testYMarkerTop(const ChartPlace& chart, const PlotRectangle& plot,
                                     int storedGridTop, int topValue, int bottomValue,
                                     double firstElevation, double lastElevation, double y);

// Apply: the offsets as the bars' absolute values.
CalibrationOffsets appliedOffsets(int leftValue, int rightValue, int topValue, int bottomValue);

}  // namespace tavmeli
