#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "curve/StorageCurve.h"

namespace tavmeli {

// How reading a curve CSV ended.
enum class CurveCsvOutcome {
    Read,
    NoHeader,         // the first line is not "elevation,volume" (or "elevation;volume")
    WrongFieldCount,  // a line does not hold exactly two fields
    UnclosedQuote,    // a quoted field runs to the end of the text
    NoRows,           // a header and nothing else
};

struct CurveCsvReading {
    CurveCsvOutcome outcome = CurveCsvOutcome::Read;
    std::size_t line = 0;  // the line it ended at when not Read, 1 for the first
    // The field separator, "," or ";": the one the header reads with, else the one the first
    // line holds (for the message of a header that does not read).
    char separator = ',';
    std::size_t headerFields = 0;       // how many fields the first line held with that separator
    std::vector<std::size_t> rowLines;  // the line each curve row begins at
};

// Reads the CSV that curveCsvText writes, and the same written by a spreadsheet: a header line
// "elevation,volume" (any letter case, a UTF-8 byte order mark and blanks around it allowed),
// then one line of two fields per row; LF or CR LF line ends; fields in double quotes may hold
// the separator, quotes (doubled) and line breaks. The separator is "," or, as spreadsheets write
// it where "," is the decimal sign, ";": the one whose header reads. Empty lines are skipped. The
// cells are taken as they stand. On a failure the curve holds the rows read before the failing
// line.
CurveCsvReading readCurveCsv(std::string_view text, StorageCurve& curve);

// Why the cells of a CSV curve do not make a curve File › Open reads.
enum class CurveCsvNumbersProblem {
    None,
    LineBreakInCell,     // a project file keeps no line break inside a cell
    OtherDecimalSign,    // a number only with the decimal sign the rest of its column does not use
    AmbiguousNumber,     // two different numbers with "." and with ",", and no cell to decide
    NumberOutOfRange,    // a number too large for a double
    FirstRowNotNumbers,  // the first row is not two numbers
    LastRowNotNumbers,   // the last row is not two numbers
};

struct CurveCsvNumbers {
    StorageCurve curve;  // the rows, their number cells written with "."; empty on a problem
    CurveCsvNumbersProblem problem = CurveCsvNumbersProblem::None;
    std::size_t line = 0;  // the CSV line of the problem
    std::string cellText;  // the cell of the problem, where one cell is
    bool ok() const { return problem == CurveCsvNumbersProblem::None; }
};

// Reads the cells that readCurveCsv took (rowLines: its rowLines) as File › Open reads the cells
// of a project file: each column decides its decimal sign by its own cells (the other column's
// decision where it has none), and a number cell comes out with "." as readProjectFile gives it
// for a "." user. So a CSV and a project file with the same cells read as the same numbers.
CurveCsvNumbers readCurveCsvNumbers(const StorageCurve& cells,
                                    const std::vector<std::size_t>& rowLines);

}  // namespace tavmeli
