#include "curve/CurveAxisRange.h"

#include "numbers/NumberText.h"

namespace tavmeli {

std::optional<double> curveEndValue(const CurveChartData& data, CurveEnd end, CurveColumn column,
                                    const NumberSeparators& format) {
    const std::vector<std::string>& texts =
        column == CurveColumn::Volume ? data.volumes : data.elevations;
    if (texts.empty()) {
        return std::nullopt;
    }
    return toDoubleLocale(end == CurveEnd::First ? texts.front() : texts.back(), format);
}

std::optional<CurveChartRange> curveChartRangeFromData(const CurveChartData& data,
                                                       const NumberSeparators& format) {
    if (data.volumes.empty() || data.elevations.size() != data.volumes.size()) {
        return std::nullopt;
    }
    const auto xMaximum = curveEndValue(data, CurveEnd::Last, CurveColumn::Volume, format);
    const auto xMinimum = curveEndValue(data, CurveEnd::First, CurveColumn::Volume, format);
    const auto yMaximum = curveEndValue(data, CurveEnd::Last, CurveColumn::Elevation, format);
    const auto yMinimum = curveEndValue(data, CurveEnd::First, CurveColumn::Elevation, format);
    if (!xMaximum || !xMinimum || !yMaximum || !yMinimum) {
        return std::nullopt;
    }
    return CurveChartRange{*xMinimum, *xMaximum, *yMinimum, *yMaximum};
}

}  // namespace tavmeli
