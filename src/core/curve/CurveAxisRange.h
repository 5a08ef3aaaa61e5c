#pragma once

#include <optional>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The first and the last row of a curve, as the chart took them when it was set up; the level
// indicator and the calibration scale by them.
struct CurveEnds {
    CurveRow first;
    CurveRow last;
    bool operator==(const CurveEnds&) const = default;
};

// Nothing for a curve without rows.
std::optional<CurveEnds> curveEndsOf(const StorageCurve& curve);

// The locale-aware reading of the first or last row's volume or elevation; nothing when there
// are no ends or the text is not a number.
enum class CurveEnd { First, Last };
enum class CurveColumn { Volume, Elevation };
std::optional<double> curveEndValue(const std::optional<CurveEnds>& ends, CurveEnd end,
                                    CurveColumn column, const NumberSeparators& format);

// The chart's axis ranges in its from-data scale mode: volume (X) and elevation (Y) of the
// curve's first and last points only, each read with the locale-aware conversion.
struct CurveChartRange {
    double xMinimum = 0;
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
};

// Empty when the curve holds no row or one of the four texts is not a number.
std::optional<CurveChartRange> curveChartRangeFromData(const StorageCurve& curve,
                                                       const NumberSeparators& format);

}  // namespace tavmeli
