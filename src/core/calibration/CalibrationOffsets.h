#pragma once

#include <cstdint>

namespace tavmeli {

// How far the chart's plot grid lies inside its plot rectangle on each side, in twips: the unit in
// which settings.ini stores them and the calibration panel's bars move them (15 twips a step).
struct CalibrationOffsets {
    std::int16_t gridLeft = 0;
    std::int16_t gridRight = 0;
    std::int16_t gridTop = 0;
    std::int16_t gridBottom = 0;
    bool operator==(const CalibrationOffsets&) const = default;
};

}  // namespace tavmeli
