#pragma once

#include <cstddef>
#include <string_view>

#include "curve/StorageCurve.h"

namespace tavmeli {

// How reading a curve CSV ended.
enum class CurveCsvOutcome {
    Read,
    NoHeader,         // the first line is not "elevation,volume"
    WrongFieldCount,  // a line does not hold exactly two fields
    UnclosedQuote,    // a quoted field runs to the end of the text
    NoRows,           // a header and nothing else
};

struct CurveCsvReading {
    CurveCsvOutcome outcome = CurveCsvOutcome::Read;
    std::size_t line = 0;  // the line it ended at when not Read, 1 for the first
};

// Reads the CSV that curveCsvText writes, and the same written by a spreadsheet: a header line
// "elevation,volume" (any letter case, a UTF-8 byte order mark and blanks around it allowed),
// then one line of two fields per row; LF or CR LF line ends; fields in double quotes may hold
// commas, quotes (doubled) and line breaks. Empty lines are skipped. The cells are taken as they
// stand. On a failure the curve holds the rows read before the failing line.
CurveCsvReading readCurveCsv(std::string_view text, StorageCurve& curve);

}  // namespace tavmeli
