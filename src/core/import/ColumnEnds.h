#pragma once

#include <cstdint>

namespace tavmeli {

// The two report column ends: character counts 0 to 80. The first ends the two depths, the second
// the cut volume.
struct ColumnEnds {
    std::int16_t columnEnd1 = 0;
    std::int16_t columnEnd2 = 0;
    bool operator==(const ColumnEnds&) const = default;
};

}  // namespace tavmeli
