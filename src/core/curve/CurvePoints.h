#pragma once

#include <optional>
#include <vector>

#include "chart/ChartAxes.h"
#include "curve/CurveAxisRange.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The curve's points for the chart, (volume, elevation) read with the locale-aware conversion.
// Rows whose texts are not numbers have no point.
std::vector<ChartPoint> curveChartPoints(const StorageCurve& curve, const NumberSeparators& format);

// Every row's two cells read with the locale-aware conversion, NaN where a cell is no number: the
// numbers StorageCurve::keepNumbers takes. A long curve is read in parts on a few threads.
std::vector<CurveRowNumbers> readCurveNumbers(const StorageCurve& curve,
                                              const NumberSeparators& format);

}  // namespace tavmeli
