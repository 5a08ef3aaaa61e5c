// fuzz_report: the volume report's line filter and the cutter of its lines into depth slices.
// The report may arrive in pieces of any size: the pieces keep the same lines as the whole. The
// curve built from the slices under either decimal sign is the same curve: the same refusal, or
// the same numbers, each kept beside its text as the text reads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "curve/StorageCurve.h"
#include "import/ColumnEnds.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"
#include "numbers/NumberParsing.h"

namespace {

// A cell's number in the user's format: NaN for none.
double numberOf(std::string_view text, const tavmeli::NumberSeparators& format) {
    return tavmeli::toDoubleLocale(text, format).value_or(std::nan(""));
}

bool sameNumber(double one, double other) {
    return (std::isnan(one) && std::isnan(other)) || one == other;
}

void checkKeptNumbers(const tavmeli::StorageCurve& curve, const tavmeli::NumberSeparators& format) {
    const std::vector<tavmeli::CurveRowNumbers>* kept = curve.numbers(format);
    if (kept == nullptr) {
        return;
    }
    for (std::size_t row = 0; row < curve.size(); ++row) {
        tavmeli::fuzzing::check(
            sameNumber((*kept)[row].elevation, numberOf(curve[row].elevation, format)) &&
                sameNumber((*kept)[row].volume, numberOf(curve[row].volume, format)),
            "a built curve keeps the numbers its texts read");
    }
}

// The curve of the slices built under "." and under ",".
void sameCurveUnderEitherSign(const std::vector<tavmeli::DepthSlice>& slices) {
    using namespace tavmeli;
    const NumberSeparators point = NumberSeparators::point();
    const NumberSeparators comma = NumberSeparators::comma();
    StorageCurve inPoint;
    StorageCurve inComma;
    const ReportCurveBuild pointBuild = buildReportCurve(inPoint, slices, point);
    const ReportCurveBuild commaBuild = buildReportCurve(inComma, slices, comma);
    fuzzing::check(pointBuild.problem == commaBuild.problem &&
                       pointBuild.slice == commaBuild.slice && pointBuild.text == commaBuild.text,
                   "a report is refused alike under either decimal sign");
    if (!pointBuild.ok()) {
        return;
    }
    fuzzing::check(inPoint.size() == inComma.size(),
                   "a report's curve has as many rows under either decimal sign");
    for (std::size_t row = 0; row < inPoint.size(); ++row) {
        fuzzing::check(sameNumber(numberOf(inPoint[row].elevation, point),
                                  numberOf(inComma[row].elevation, comma)) &&
                           sameNumber(numberOf(inPoint[row].volume, point),
                                      numberOf(inComma[row].volume, comma)),
                       "a report's curve has the same numbers under either decimal sign");
    }
    checkKeptNumbers(inPoint, point);
    checkKeptNumbers(inComma, comma);
}

}  // namespace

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
    if (built == SliceBuild::Built) {
        sameCurveUnderEitherSign(slices);
    }
    for (std::size_t start = 0; start < whole.size();) {
        const std::size_t end = whole.find("\r\n", start);
        const std::size_t stop = end == std::string::npos ? whole.size() : end;
        cutReportLine(std::string_view(whole).substr(start, stop - start), columns.columnEnd1,
                      columns.columnEnd2);
        start = stop + 2;
    }
    return 0;
}
