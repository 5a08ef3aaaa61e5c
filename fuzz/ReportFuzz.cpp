// fuzz_report: the volume report's line filter and the cutter of its lines into depth slices.
// The report may arrive in pieces of any size: the pieces keep the same lines as the whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "import/ColumnEnds.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavmeli;
    if (size < 3) {
        return 0;
    }
    // The first bytes choose the column ends and the piece size; the rest is the report.
    const ColumnEnds columns{static_cast<std::int16_t>(data[0] % 90),
                             static_cast<std::int16_t>(data[1] % 90)};
    const std::size_t piece = 1 + data[2] % 64;
    const std::string_view report(reinterpret_cast<const char*>(data) + 3, size - 3);

    const std::string whole = keepReportLines(report);
    ReportLineFilter filter;
    for (std::size_t at = 0; at < report.size(); at += piece) {
        filter.feed(report.substr(at, piece));
    }
    filter.finish();
    fuzzing::check(filter.kept() == whole, "a report in pieces keeps the lines of the whole");

    std::vector<DepthSlice> slices;
    const SliceBuild built = buildDepthSlices(whole, columns, slices);
    fuzzing::check(built == SliceBuild::Built || slices.empty(), "a failed cut leaves no slices");
    for (std::size_t start = 0; start < whole.size();) {
        const std::size_t end = whole.find("\r\n", start);
        const std::size_t stop = end == std::string::npos ? whole.size() : end;
        cutReportLine(std::string_view(whole).substr(start, stop - start), columns.columnEnd1,
                      columns.columnEnd2);
        start = stop + 2;
    }
    return 0;
}
