#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "import/ColumnEnds.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

enum class ReportImportProblem {
    None,
    NotText,             // the report holds a NUL byte, so it is no text file
    NoData,              // no line holds ">"
    ColumnsOutOfOrder,   // column 1 does not end before column 2
    LineNotCut,          // no space parts the two depths within column 1
    VolumeNotANumber,    // a volume the sum needs is no number
    SumOutOfRange,       // the cumulative volume grows beyond single precision
    DepthNotANumber,     // the first line's initial depth
    EndDepthNotANumber,  // the last line's end depth
    OtherDecimalSign,    // a number only with the decimal sign the rest of the report does not use
    AmbiguousNumber,   // two different numbers with "." and ",", and nothing in the report decides
    NumberOutOfRange,  // a number too large for a double, or a volume for single precision
};

struct ReportImportResult {
    ReportImportProblem problem = ReportImportProblem::None;
    std::size_t line = 0;  // the report line (1-based) the problem is found in
    std::string text;      // the offending text, where one is
    // The rows written make a file that File › Open reads as written (PlainRows::opensAsWritten).
    bool opensAsWritten = false;
    bool ok() const { return problem == ReportImportProblem::None; }
};

// How the import shares its work: the report is cut in pieces of about pieceSize bytes at line
// ends, and the pieces are cut, read and written by up to `threads` threads side by side; the sum
// of the volumes is one pass in report order, so the result does not depend on either. A
// pieceSize of 0 takes a size that suits the report and the threads.
struct ReportImportSharing {
    unsigned threads = 1;
    std::size_t pieceSize = 0;
};

// Receives the project file's bytes block after block, in order; returns false to have no more.
using ProjectTextBlocks = std::function<bool(std::string_view block)>;

// The whole report import for the command line, without a copy of a line or a cell: the lines
// ReportLineFilter keeps, cut as cutReportLine cuts them, summed as buildCumulativeCurve sums them
// in the given format, and written as projectFileText writes the curve. The problems come in the
// order of the steps: a NUL byte in the report, no data, columns out of order, the first line not
// cut, the first volume the sum cannot use, then a first or last depth that is no number. The
// bytes are given to writeBlock as they are made, the first rows while later pieces are still
// cut, so that writing and cutting overlap; on a problem, what was given (the start of the rows
// before it) is to be discarded.
ReportImportResult importReportInBlocks(std::string_view report, const ColumnEnds& columns,
                                        const NumberSeparators& format,
                                        const ReportImportSharing& sharing,
                                        const ProjectTextBlocks& writeBlock);

// The same into one text; on a problem projectText is to be discarded.
ReportImportResult importReportAsProjectFile(std::string_view report, const ColumnEnds& columns,
                                             const NumberSeparators& format,
                                             std::string& projectText,
                                             const ReportImportSharing& sharing = {});

}  // namespace tavmeli
