#pragma once

#include <string>
#include <string_view>

#include "import/ColumnEnds.h"
#include "import/ReportImport.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The report import as the three import pages and Save Data make it: the lines ReportLineFilter
// keeps, cut into slices by buildDepthSlices, the curve built with the report's own decimal sign
// by buildReportCurve (so a decimal-comma report imports too), its first and last rows checked
// for numbers, and written as projectFileText writes it with the userFormat's numbers. The
// problems name the report's line. Slower than importReportInBlocks, which reads every number
// with the given format, and the reference for what the windows write.
ReportImportResult importReportBySlices(std::string_view report, const ColumnEnds& columns,
                                        const NumberSeparators& userFormat,
                                        std::string& projectText);

}  // namespace tavmeli
