/*
 * Rounds doubles to whole numbers, ties going to the even neighbour, and checks the rounded value
 * before narrowing it to 16 bits.
 */
#include "numbers/NumberRounding.h"

#include <cmath>
#include <limits>

namespace tavmeli {

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floorValue = std::floor(value);
    const double difference = value - floorValue;
    if (difference < 0.5) {
        return floorValue;
    }
    if (difference > 0.5) {
        return floorValue + 1.0;
    }
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::optional<std::int16_t> toInt16Rounded(double value) {
    const double rounded = roundHalfEven(value);
    // Negated so that NaN, for which both comparisons are false, also ends here, before a cast
    // that would be undefined.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tavmeli
