#pragma once

#include <cstdint>
#include <optional>

namespace tavmeli {

// Nearest integer, a value exactly halfway going to the even neighbour.
double roundHalfEven(double value);
// roundHalfEven, failing when the result does not fit a signed 16-bit integer.
std::optional<std::int16_t> toInt16Rounded(double value);

}  // namespace tavmeli
