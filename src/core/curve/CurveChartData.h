#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavmeli {

// The curve as the chart reads it: point i is (volume text, elevation text) of table row i + 1,
// the cells' texts unchanged. Not dimensioned before the first rebuild.
struct CurveChartData {
    bool dimensioned = false;
    std::vector<std::string> volumes;
    std::vector<std::string> elevations;

    std::size_t size() const { return volumes.size(); }
};

}  // namespace tavmeli
