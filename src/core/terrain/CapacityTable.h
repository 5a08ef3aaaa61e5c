#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavmeli {

// One row of an elevation–area–capacity table: at the elevation, the flooded area (m²) and the
// volume stored below it (m³).
struct CapacityRow {
    double elevation = 0.0;
    double area = 0.0;
    double volume = 0.0;
};

// Which elevations the table holds: from the lowest counted cell up to the top (the highest cell
// unless given), either every `step` metres (0.1 m unless given) or in `rows` rows evenly spaced.
struct CapacityLevels {
    std::optional<double> step;
    std::optional<int> rows;
    std::optional<double> top;
};

struct CapacityTableResult {
    std::vector<CapacityRow> rows;
    std::string problem;  // why there is no table (no counted cell, a bad step or top)
};

// The table of a terrain model's cells (elevations in metres; NaN for a cell that does not count:
// nodata or outside the boundary), each cell `cellArea` square metres. A cell is flooded at a
// level when its elevation lies below it. One pass over the cells builds a histogram of
// elevations aligned with the levels, one pass over the levels sums it; the result is exact, not
// an approximation of the histogram. `cancelled` is polled now and then; when it answers true,
// the result is empty with no problem.
CapacityTableResult capacityTable(std::span<const float> cells, double cellArea,
                                  const CapacityLevels& levels,
                                  const std::function<bool()>& cancelled = {});

}  // namespace tavmeli
