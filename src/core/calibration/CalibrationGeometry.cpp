/*
 * Converts between stored grid offsets, the values of the four bars and marker positions on the
 * chart. Stored offsets are magnitudes, while the right and bottom bars run from a negative
 * minimum up to 0, so their sign is flipped on the way in and dropped on the way out. The plot
 * rectangle counts Y upwards from the chart's bottom but markers count downwards, so the vertical
 * cases subtract plot Y from the chart's height. The two functions that place a curve value give
 * nothing instead of a position that is not finite.
 */
#include "calibration/CalibrationGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavmeli {
namespace {

// distance / extent: how far along the axis from its first row's end a value lies. A falling
// column, which the chart draws on a reversed axis, has a negative extent and so still runs from
// the first row's end. Nothing when the first and last rows give no extent.
std::optional<double> shareOfExtent(double distance, double extent) {
    // The extent is a divisor, so zero must not get through; an infinite one would put every
    // finite distance at share 0.
    if (extent == 0.0 || !std::isfinite(extent)) {
        return std::nullopt;
    }
    return distance / extent;
}

std::optional<double> finiteOrNothing(double value) {
    // Needed although shareOfExtent checks the extent: the distance itself can still be NaN or
    // overflow.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

BarRange offsetBarRange(GridEdge edge) {
    // Zero is where the grid edge lies on the plot rectangle's own edge; the other end of each
    // range moves it inwards.
    switch (edge) {
        case GridEdge::Left:
            return {0, 2100};
        case GridEdge::Right:
            return {-900, 0};
        case GridEdge::Top:
            return {0, 3000};
        case GridEdge::Bottom:
            return {-3000, 0};
    }
    return {};
}

bool isHorizontal(GridEdge edge) {
    return edge == GridEdge::Left || edge == GridEdge::Right;
}

int barValueForOffsets(GridEdge edge, const CalibrationOffsets& offsets) {
    int value = 0;
    switch (edge) {
        case GridEdge::Left:
            value = offsets.gridLeft;
            break;
        case GridEdge::Right:
            value = -static_cast<int>(offsets.gridRight);
            break;
        case GridEdge::Top:
            value = offsets.gridTop;
            break;
        case GridEdge::Bottom:
            value = -static_cast<int>(offsets.gridBottom);
            break;
    }
    const BarRange range = offsetBarRange(edge);
    // A left offset of 2500 opens at 2100, and a right offset of 1000 becomes -1000 and opens at
    // -900.
    return std::clamp(value, range.minimum, range.maximum);
}

double markerAtGridEdge(GridEdge edge, const ChartPlace& chart, const PlotRectangle& plot,
                        int barValue) {
    switch (edge) {
        case GridEdge::Left:
            return chart.left + plot.minX + barValue;
        case GridEdge::Right:
            return chart.left + plot.maxX + barValue;
        case GridEdge::Top:
            // With the chart's top at 100, its height 5000 and maxY 4800, the marker for bar value
            // 0 lies at 300.
            return chart.top + chart.height - plot.maxY + barValue;
        case GridEdge::Bottom:
            return chart.top + chart.height - plot.minY + barValue;
    }
    return 0.0;
}

int offsetOfBarValue(GridEdge edge, int barValue) {
    return edge == GridEdge::Right || edge == GridEdge::Bottom ? -barValue : barValue;
}

std::optional<double> markerLeftForVolume(const ChartPlace& chart, const PlotRectangle& plot,
                                          int leftBarValue, int rightBarValue, double firstVolume,
                                          double lastVolume, double volume) {
    // Both bars narrow the grid whatever their sign: a plot 6000 wide with bars at 300 and -200
    // leaves a span of 5500.
    const double span = plot.maxX - plot.minX - std::abs(leftBarValue) - std::abs(rightBarValue);
    const std::optional<double> along =
        shareOfExtent(volume - firstVolume, lastVolume - firstVolume);
    if (!along) {
        return std::nullopt;
    }
    return finiteOrNothing(chart.left + plot.minX + leftBarValue + span * *along);
}

std::optional<double> markerTopForElevation(const ChartPlace& chart, const PlotRectangle& plot,
                                            int storedTopOffset, int topBarValue,
                                            int bottomBarValue, double firstElevation,
                                            double lastElevation, double elevation) {
    const double span = plot.maxY - plot.minY - std::abs(topBarValue) - std::abs(bottomBarValue);
    // Measured down from the last elevation, which belongs to the top edge: with ends 100 and 110,
    // elevation 107.5 gives 2.5 / 10 = 0.25 of the span.
    const std::optional<double> down =
        shareOfExtent(lastElevation - elevation, lastElevation - firstElevation);
    if (!down) {
        return std::nullopt;
    }
    // The start uses the stored offset and the span the bar's current value, so moving the top bar
    // changes the scale but not the start.
    return finiteOrNothing(chart.top + (chart.height - plot.maxY) + storedTopOffset + span * *down);
}

CalibrationOffsets offsetsFromBars(int leftBarValue, int rightBarValue, int topBarValue,
                                   int bottomBarValue) {
    const auto magnitude = [](int value) {
        // Capped before the cast, because std::int16_t ends at 32767.
        return static_cast<std::int16_t>(std::min(std::abs(value), 32767));
    };
    return {magnitude(leftBarValue), magnitude(rightBarValue), magnitude(topBarValue),
            magnitude(bottomBarValue)};
}

}  // namespace tavmeli
