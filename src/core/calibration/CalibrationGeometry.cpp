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
    if (extent == 0.0 || !std::isfinite(extent)) {
        return std::nullopt;
    }
    return distance / extent;
}

std::optional<double> finiteOrNothing(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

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
    const double span = plot.maxX - plot.minX - std::abs(leftValue) - std::abs(rightValue);
    const std::optional<double> along = shareOfExtent(x - firstVolume, lastVolume - firstVolume);
    if (!along) {
        return std::nullopt;
    }
    return finiteOrNothing(chart.left + plot.minX + leftValue + span * *along);
}

std::optional<double> testYMarkerTop(const ChartPlace& chart, const PlotRectangle& plot,
                                     int storedGridTop, int topValue, int bottomValue,
                                     double firstElevation, double lastElevation, double y) {
    const double span = plot.maxY - plot.minY - std::abs(topValue) - std::abs(bottomValue);
    const std::optional<double> down =
        shareOfExtent(lastElevation - y, lastElevation - firstElevation);
    if (!down) {
        return std::nullopt;
    }
    return finiteOrNothing(chart.top + (chart.height - plot.maxY) + storedGridTop + span * *down);
}

CalibrationOffsets appliedOffsets(int leftValue, int rightValue, int topValue, int bottomValue) {
    const auto magnitude = [](int value) {
        return static_cast<std::int16_t>(std::min(std::abs(value), 32767));
    };
    return {magnitude(leftValue), magnitude(rightValue), magnitude(topValue),
            magnitude(bottomValue)};
}

}  // namespace tavmeli
