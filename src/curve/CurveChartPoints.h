#pragma once

#include <optional>
#include <vector>

#include "common/NumberFormat.h"
#include "common/ProgramState.h"
#include "curve/CurveChartRange.h"
#include "platform/ChartAxes.h"

namespace tavmeli {

// The curve's points for the chart, (volume, elevation) read with the locale-aware conversion.
// Rows whose texts are not numbers have no point.
std::vector<ChartPoint> curveChartPoints(const CurveChartData& data, const NumberFormat& format);

}  // namespace tavmeli
