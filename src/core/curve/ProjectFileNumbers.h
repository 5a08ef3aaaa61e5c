#pragma once

#include <optional>
#include <vector>

#include "curve/ProjectFile.h"
#include "numbers/DecimalSign.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The second step of a project file's reading, after its cells were split into the curve and its
// columns' decimal signs decided: reads every cell with its column's sign, in row order, and stops
// at the first cell that no sign rule lets stand (the problem set, the rows kept for the caller to
// drop). Else the curve ends with the cells' texts in the user's format and keeps their numbers.
// pointReadings: one per row or none, each cell's reading with "." where the splitting of the file
// already made it for a short plain cell (as readLocaleNumber reads it), else NaN.
void readProjectFileNumbers(ProjectFileReading& result, std::optional<DecimalSign> elevationSign,
                            std::optional<DecimalSign> volumeSign,
                            const NumberSeparators& userFormat,
                            std::vector<CurveRowNumbers> pointReadings);

}  // namespace tavmeli
