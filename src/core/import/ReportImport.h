#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "import/ColumnEnds.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

enum class ReportImportProblem {
    None,
    NoData,              // no line holds ">"
    ColumnsOutOfOrder,   // column 1 does not end before column 2
    LineNotCut,          // no space parts the two depths within column 1
    VolumeNotANumber,    // a volume the sum needs is no number
    SumOutOfRange,       // the cumulative volume grows beyond single precision
    DepthNotANumber,     // the first line's initial depth
    EndDepthNotANumber,  // the last line's end depth
};

struct ReportImportResult {
    ReportImportProblem problem = ReportImportProblem::None;
    std::size_t line = 0;  // the report line (1-based) the problem is found in
    std::string text;      // the offending text, where one is
    bool ok() const { return problem == ReportImportProblem::None; }
};

// The whole report import in one pass over the report's bytes, for the command line: the lines
// ReportLineFilter keeps, cut as cutReportLine cuts them, summed as buildCumulativeCurve sums them
// in the given format, and written as projectFileText writes the curve, row after row into
// projectText, without a copy of a line or a cell. The problems come in the order of the steps:
// no data, columns out of order, the first line not cut, the first volume the sum cannot use, then
// a first or last depth that is no number; on a problem projectText is to be discarded.
ReportImportResult importReportAsProjectFile(std::string_view report, const ColumnEnds& columns,
                                             const NumberSeparators& format,
                                             std::string& projectText);

}  // namespace tavmeli
