/*
 * Turns the curve's text columns into numbers, either row by row as chart points or as the first
 * or last value of one column. Both use the same locale-aware conversion, and an end text that
 * does not convert gives no value.
 */
#include "curve/CurveChartPoints.h"

#include "common/NumberText.h"

namespace tavmeli {

std::vector<ChartPoint> curveChartPoints(const CurveChartData& data, const NumberFormat& format) {
    std::vector<ChartPoint> points;
    points.reserve(data.size());
    // The second bound guards the elevations index when that column is shorter than size() says.
    for (std::size_t i = 0; i < data.size() && i < data.elevations.size(); ++i) {
        const std::optional<double> x = toDoubleLocale(data.volumes[i], format);
        const std::optional<double> y = toDoubleLocale(data.elevations[i], format);
        if (x && y) {
            points.push_back({*x, *y});
        }
    }
    return points;
}

std::optional<double> curveEndValue(const CurveChartData& data, CurveEnd end, CurveColumn column,
                                    const NumberFormat& format) {
    const std::vector<std::string>& texts =
        column == CurveColumn::Volume ? data.volumes : data.elevations;
    if (texts.empty()) {
        return std::nullopt;
    }
    return toDoubleLocale(end == CurveEnd::First ? texts.front() : texts.back(), format);
}

}  // namespace tavmeli
