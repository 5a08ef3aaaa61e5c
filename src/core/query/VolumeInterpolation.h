#pragma once

#include <cstddef>
#include <optional>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "query/CurveElevationIndex.h"

namespace tavmeli {

enum class VolumeStatus {
    Ok,          // the volume at the level
    NoRowAbove,  // no row lies above the level: the volume is 0
    NoRowBelow,  // the level lies below the first row, which has no row before it
    NotANumber,  // a cell that the interpolation reads is not a number
};

struct VolumeResult {
    VolumeStatus status = VolumeStatus::NoRowAbove;
    double volume = 0;
};

// A row's elevation or volume as every step of a query reads it (its range checks, the index and
// the interpolation alike): the number the curve kept for the format, else the locale-aware
// conversion of the text; nothing for a cell that is no number in the format.
std::optional<double> curveElevation(const StorageCurve& curve, std::size_t row,
                                     const NumberSeparators& format);
std::optional<double> curveVolume(const StorageCurve& curve, std::size_t row,
                                  const NumberSeparators& format);

// The cumulative volume at the level, interpolated linearly between the two rows around it
// and rounded to three decimals (formatted "0.000" and read back). A level equal to the last
// row's elevation gets the last row's volume; otherwise the upper row is the first one whose
// elevation is strictly greater than the level, so a level equal to a row's elevation gets that
// row's volume. Every cell is read as curveElevation and curveVolume read it.
VolumeResult interpolateVolume(double level, const StorageCurve& curve,
                               const NumberSeparators& format, CurveElevationIndex& index);

}  // namespace tavmeli
