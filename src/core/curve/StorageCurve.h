#pragma once

#include "curve/TextGrid.h"
#include "settings/ProgramState.h"

namespace tavmeli {

// The main grid as the storage curve: row 0 the headers, then one row per point with the
// elevation in column 0 and the cumulative volume in column 1, as text never re-formatted.
enum class CurveReset {
    Load,  // a new grid: headers and one empty data row
    New,   // cleared: headers and one data row "0", "0"
    Open,  // cleared: headers only, rows are appended from a file
};

// The grid's initial and lasting width in twips.
inline constexpr int kCurveGridWidth = 5415;

void ResetStorageCurve(TextGrid& grid, CurveReset variant, int gridWidthTwips = kCurveGridWidth);

// Replaces CurveChartData with the table's rows as (volume, elevation) texts. Fails without a
// data row, leaving the previous content.
bool RebuildCurveChartData(const TextGrid& grid, CurveChartData& data);

}  // namespace tavmeli
