#pragma once

#include <optional>

#include "curve/CurveChartData.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The locale-aware reading of the first or last row's volume or elevation; nothing when the
// curve has no row or the text is not a number.
enum class CurveEnd { First, Last };
enum class CurveColumn { Volume, Elevation };
std::optional<double> curveEndValue(const CurveChartData& data, CurveEnd end, CurveColumn column,
                                    const NumberSeparators& format);

// The chart's axis ranges in its from-data scale mode: volume (X) and elevation (Y) of the
// curve's first and last points only, each read with the locale-aware conversion.
struct CurveChartRange {
    double xMinimum = 0;
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
};

// Empty when the data hold no point or one of the four texts is not a number.
std::optional<CurveChartRange> curveChartRangeFromData(const CurveChartData& data,
                                                       const NumberSeparators& format);

}  // namespace tavmeli
