#pragma once

#include <limits>
#include <string_view>

#include "numbers/DecimalSign.h"

namespace tavmeli {

// What one scan of a cell gives: its decimal-sign hint, and its reading with "." when it is a
// short plain number.
struct CellScan {
    SignHint hint = SignHint::None;
    double pointReading = std::numeric_limits<double>::quiet_NaN();
};

// decimalSignHint of a cell, worked out in one scan for the usual cell (an optional minus, digits,
// at most one "." between digits); any other cell takes decimalSignHint itself. Without a "." or
// a "," a text is read the same with either sign; with one "." it is a number with "." only,
// unless the "." could also group (one to three digits before it and three after), where it
// reads as two numbers or, for zero, as the same. A cell of at most 15 digits with digits on
// both sides of its "." (or none) also gets the reading readLocaleNumber gives it with ".": the
// digits as a whole number divided by a power of ten, both exact, so rounded once.
CellScan scanCell(std::string_view text);

}  // namespace tavmeli
