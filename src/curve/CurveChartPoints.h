#pragma once

#include <optional>
#include <vector>

#include "common/NumberFormat.h"
#include "common/ProgramState.h"
#include "platform/ChartAxes.h"

namespace tavmeli {

// The curve's points for the chart, (volume, elevation) read with the locale-aware conversion.
// Rows whose texts are not numbers have no point.
std::vector<ChartPoint> curveChartPoints(const CurveChartData& data, const NumberFormat& format);

// The locale-aware reading of the first or last row's volume or elevation; nothing when the
// curve has no row or the text is not a number.
enum class CurveEnd { First, Last };
enum class CurveColumn { Volume, Elevation };
std::optional<double> curveEndValue(const CurveChartData& data, CurveEnd end, CurveColumn column,
                                    const NumberFormat& format);

}  // namespace tavmeli
