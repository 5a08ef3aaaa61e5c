/*
 * Converts between stored calibration offsets, the values of the four bars and marker coordinates
 * on the chart, by arithmetic without any kept state. The right and bottom bars run from a
 * negative minimum up to zero, while their offsets are applied as magnitudes. So loadedBarValue
 * negates those two, captionValueForBar turns the sign back for display, and appliedOffsets takes
 * absolute values.
 */
#include "query/CalibrationGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavmeli {

BarRange calibrationBarRange(CalibrationBar bar) {
    switch (bar) {
        case CalibrationBar::GridLeft:
            return {0, 2100};
        case CalibrationBar::GridRight:
            return {-900, 0};
        case CalibrationBar::GridTop:
            return {0, 3000};
        case CalibrationBar::GridBottom:
            return {-3000, 0};
    }
    return {};
}

bool isHorizontal(CalibrationBar bar) {
    return bar == CalibrationBar::GridLeft || bar == CalibrationBar::GridRight;
}

int loadedBarValue(CalibrationBar bar, const CalibrationOffsets& offsets) {
    int value = 0;
    switch (bar) {
        case CalibrationBar::GridLeft:
            value = offsets.gridLeft;
            break;
        case CalibrationBar::GridRight:
            value = -static_cast<int>(offsets.gridRight);
            break;
        case CalibrationBar::GridTop:
            value = offsets.gridTop;
            break;
        case CalibrationBar::GridBottom:
            value = -static_cast<int>(offsets.gridBottom);
            break;
    }
    const BarRange range = calibrationBarRange(bar);
    // A right offset of 1200 becomes -1200 and is held at -900; a negative one would turn positive
    // and is held at 0.
    return std::clamp(value, range.minimum, range.maximum);
}

double markerCoordinateForBar(CalibrationBar bar, const ChartPlace& chart,
                              const PlotRectangle& plot, int value) {
    switch (bar) {
        case CalibrationBar::GridLeft:
            return chart.left + plot.minX + value;
        case CalibrationBar::GridRight:
            return chart.left + plot.maxX + value;
        case CalibrationBar::GridTop:
            // Plot heights count up from the chart's bottom, marker coordinates down from its top.
            // With top 100, height 5000, maxY 4500 and value 200 the marker lies at 800.
            return chart.top + chart.height - plot.maxY + value;
        case CalibrationBar::GridBottom:
            return chart.top + chart.height - plot.minY + value;
    }
    return 0.0;
}

int captionValueForBar(CalibrationBar bar, int value) {
    return bar == CalibrationBar::GridRight || bar == CalibrationBar::GridBottom ? -value : value;
}

std::optional<double> testXMarkerLeft(const ChartPlace& chart, const PlotRectangle& plot,
                                      int leftValue, int rightValue, double firstVolume,
                                      double lastVolume, double x) {
    const double extent = std::abs(lastVolume - firstVolume);
    // Written as a negation so that a NaN extent is turned away along with zero, which would
    // divide by zero below.
    if (!(extent > 0.0)) {
        return std::nullopt;
    }
    // The width left between the two bars. A plot from 0 to 4300 with bars at 100 and -200 leaves
    // 4000; over an extent of 500, x = 125 lies 1000 right of the left bar.
    const double span = plot.maxX - plot.minX - std::abs(leftValue) - std::abs(rightValue);
    return chart.left + plot.minX + leftValue + span / extent * std::abs(x);
}

std::optional<double> testYMarkerTop(const ChartPlace& chart, const PlotRectangle& plot,
                                     int storedGridTop, int topValue, int bottomValue,
                                     double firstElevation, double lastElevation, double y) {
    const double extent = std::abs(lastElevation - firstElevation);
    if (!(extent > 0.0)) {
        return std::nullopt;
    }
    const double span = plot.maxY - plot.minY - std::abs(topValue) - std::abs(bottomValue);
    return chart.top + (chart.height - plot.maxY) + storedGridTop +
           span / extent * (std::abs(lastElevation) + std::abs(y));
}

CalibrationOffsets appliedOffsets(int leftValue, int rightValue, int topValue, int bottomValue) {
    const auto magnitude = [](int value) {
        // Capped at the largest 16-bit value so that the cast cannot wrap: 40000 becomes 32767,
        // and -900 becomes 900.
        return static_cast<std::int16_t>(std::min(std::abs(value), 32767));
    };
    return {magnitude(leftValue), magnitude(rightValue), magnitude(topValue),
            magnitude(bottomValue)};
}

}  // namespace tavmeli
