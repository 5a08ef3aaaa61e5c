#pragma once

#include <string>
#include <vector>

#include "terrain/CapacityTable.h"

namespace tavmeli {

// The elevations a capacity table holds: `values` rise from the lowest counted cell to the top.
// With a step, the rows between lie on whole multiples of it (the first and last intervals may be
// shorter); with a number of rows, they are evenly spaced.
struct CapacityLevelList {
    std::vector<double> values;
    double step = 0.0;
    std::string problem;  // why there are no levels (a bad step, rows or top)
};

// The most rows a table may have; a finer request is refused rather than filling memory.
inline constexpr std::size_t maxCapacityRows = 1'000'000;

CapacityLevelList capacityLevelList(double lowest, double highest, const CapacityLevels& levels);

}  // namespace tavmeli
