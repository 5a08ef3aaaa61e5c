#include "query/LevelMarkerGeometry.h"

#include <algorithm>
#include <cmath>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// value kept within [low, high]; low wins when the interval is empty.
double clampInto(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

// Twips per unit from the first row's value to the last row's. For a rising column this is the
// numerator over |last - first|; a falling column, which the chart draws on a reversed axis, gets
// a negative scale so the bars follow that axis.
std::optional<double> scaleOf(double numerator, double first, double last) {
    const double extent = last - first;
    if (extent == 0.0) {
        return std::nullopt;
    }
    const double scale = numerator / extent;
    if (!std::isfinite(scale)) {
        return std::nullopt;
    }
    return scale;
}

}  // namespace

std::optional<IndicatorBars> levelIndicatorBars(const IndicatorInputs& in) {
    // Whole twips, halves to even; held wider than 16 bits so very large charts still work.
    const double minX = roundHalfEven(in.plot.minX);
    const double minY = roundHalfEven(in.plot.minY);
    const double maxX = roundHalfEven(in.plot.maxX);
    const double maxY = roundHalfEven(in.plot.maxY);
    const double gridLeft = in.offsets.gridLeft;
    const double gridRight = in.offsets.gridRight;
    const double gridTop = in.offsets.gridTop;
    const double gridBottom = in.offsets.gridBottom;

    const std::optional<double> xScale =
        scaleOf(maxX - minX - gridLeft - gridRight, in.firstVolume, in.lastVolume);
    const std::optional<double> yScale =
        scaleOf(maxY - minY - gridTop - gridBottom, in.firstElevation, in.lastElevation);
    if (!xScale || !yScale) {
        return std::nullopt;
    }

    const double chartRight = in.chartLeft + in.chartWidth;
    const double chartBottom = in.chartTop + in.chartHeight;
    const double gridTopEdge = in.chartTop + (in.chartHeight - maxY) + gridTop;

    IndicatorBars bars;
    IndicatorBar& h = bars.horizontal;
    h.left = clampInto(in.chartLeft + minX + gridLeft, in.chartLeft,
                       chartRight - kIndicatorBarThickness);
    h.top = clampInto(gridTopEdge + (in.lastElevation - in.level) * *yScale, in.chartTop,
                      chartBottom - kIndicatorBarThickness);
    const double right = clampInto(h.left + std::max(0.0, (in.volume - in.firstVolume) * *xScale),
                                   h.left, chartRight);
    h.width = right - h.left;
    h.height = kIndicatorBarThickness;

    IndicatorBar& v = bars.vertical;
    v.left = clampInto(h.left + h.width, in.chartLeft, chartRight - kIndicatorBarThickness);
    v.top = h.top;
    const double bottom = clampInto(v.top + std::max(0.0, (in.level - in.firstElevation) * *yScale),
                                    v.top, chartBottom);
    v.height = bottom - v.top;
    v.width = kIndicatorBarThickness;
    return bars;
}

}  // namespace tavmeli
