#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// What can be wrong with a storage curve: every cell must be a number, the elevations must rise
// from row to row and the volumes must never fall.
enum class CurveProblemKind {
    ElevationNotANumber,
    VolumeNotANumber,
    ElevationNotRising,  // not above the elevation of the last row before it that is a number
    VolumeFalls,         // below the volume of the last row before it that is a number
};

struct CurveProblem {
    std::size_t row = 0;  // 1 for the curve's first row
    CurveProblemKind kind = CurveProblemKind::ElevationNotANumber;
    std::string cell;         // the cell's text
    std::string earlierCell;  // the cell it was compared with, for a rise or a fall
    std::size_t earlierRow = 0;
    bool operator==(const CurveProblem&) const = default;
};

// Every problem of the curve, row by row, each cell read by the format. A cell that is not a
// number is reported once and left out of the comparisons, so a falling or text row is not
// reported again at the row after it.
std::vector<CurveProblem> checkCurve(const StorageCurve& curve, const NumberSeparators& format);

// The first elevation that does not rise or volume that falls among checkCurve's problems;
// nothing for a curve whose numbers are in order.
std::optional<CurveProblem> firstOrderProblem(const StorageCurve& curve,
                                              const NumberSeparators& format);

// "row 4: the volume 10 falls below 20 in row 3"; long cells are shortened.
std::string describeCurveProblem(const CurveProblem& problem);

}  // namespace tavmeli
