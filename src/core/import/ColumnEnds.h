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

// The largest column end, and the ends a report is cut at until the operator moves them.
inline constexpr std::int16_t kMaxColumnEnd = 80;
inline constexpr std::int16_t kDefaultColumnEnd1 = 40;
inline constexpr std::int16_t kDefaultColumnEnd2 = 60;

}  // namespace tavmeli
