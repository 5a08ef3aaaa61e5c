/*
 * Reads the chart's axis ranges from a curve's first and last rows. The two rows are taken out
 * first, then one cell at a time is picked and converted, and the range exists only if all four
 * conversions succeed.
 */
#include "curve/CurveAxisRange.h"

#include "numbers/NumberText.h"

namespace tavmeli {

std::optional<CurveEnds> curveEndsOf(const StorageCurve& curve) {
    // There is no front or back row to take from an empty curve. A curve of one row passes and
    // gives that row as both ends.
    if (curve.empty()) {
        return std::nullopt;
    }
    return CurveEnds{curve.front().owned(), curve.back().owned()};
}

std::optional<double> curveEndValue(const std::optional<CurveEnds>& ends, CurveEnd end,
                                    CurveColumn column, const NumberSeparators& format) {
    if (!ends) {
        return std::nullopt;
    }
    const CurveRow& row = end == CurveEnd::First ? ends->first : ends->last;
    return toDoubleLocale(column == CurveColumn::Volume ? row.volume : row.elevation, format);
}

std::optional<CurveChartRange> curveChartRangeFromData(const StorageCurve& curve,
                                                       const NumberSeparators& format) {
    // Missing ends need no check here, since curveEndValue turns them into nothing and the test
    // below catches that.
    const std::optional<CurveEnds> ends = curveEndsOf(curve);
    const auto xMaximum = curveEndValue(ends, CurveEnd::Last, CurveColumn::Volume, format);
    const auto xMinimum = curveEndValue(ends, CurveEnd::First, CurveColumn::Volume, format);
    const auto yMaximum = curveEndValue(ends, CurveEnd::Last, CurveColumn::Elevation, format);
    const auto yMinimum = curveEndValue(ends, CurveEnd::First, CurveColumn::Elevation, format);
    if (!xMaximum || !xMinimum || !yMaximum || !yMinimum) {
        return std::nullopt;
    }
    // Minimum and maximum mean first and last row, not smaller and larger: volumes running from 50
    // to 10 give xMinimum 50 and xMaximum 10.
    return CurveChartRange{*xMinimum, *xMaximum, *yMinimum, *yMaximum};
}

}  // namespace tavmeli
