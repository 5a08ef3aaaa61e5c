/*
 * Takes the chart's range from the first and last rows without searching for extremes, so it spans
 * the whole curve only if both columns rise from top to bottom.
 */
#include "curve/CurveChartRange.h"

#include "common/NumberText.h"

namespace tavmeli {

std::optional<CurveChartRange> curveChartRangeFromData(const CurveChartData& data,
                                                       const NumberFormat& format) {
    if (data.volumes.empty() || data.elevations.size() != data.volumes.size()) {
        return std::nullopt;
    }
    const auto xMaximum = toDoubleLocale(data.volumes.back(), format);
    const auto xMinimum = toDoubleLocale(data.volumes.front(), format);
    const auto yMaximum = toDoubleLocale(data.elevations.back(), format);
    const auto yMinimum = toDoubleLocale(data.elevations.front(), format);
    if (!xMaximum || !xMinimum || !yMaximum || !yMinimum) {
        return std::nullopt;
    }
    // Volumes 0, 5, 12 with elevations 100, 101, 103 give x 0 to 12 and y 100 to 103.
    return CurveChartRange{*xMinimum, *xMaximum, *yMinimum, *yMaximum};
}

}  // namespace tavmeli
