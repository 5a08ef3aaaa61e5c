/*
 * Turns a whole volume report into project file text in one pass of steps, each of which can end
 * the import with a problem. The report is filtered to its data lines, these are cut into slices,
 * the slices become a curve, and the curve's first and last depths are checked before it is
 * written. The kept lines' numbers travel beside the text, so that a problem found in a slice can
 * be traced back to a line of the report.
 */
#include "import/ReportSliceImport.h"

#include <algorithm>

#include "curve/ProjectFile.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSliceList.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"
#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

// Both NoSlices and Stopped come out as NoData; None is the one value that maps to no problem.
ReportImportProblem importProblemOf(ReportNumberProblem problem) {
    switch (problem) {
        case ReportNumberProblem::NotANumber:
            return ReportImportProblem::VolumeNotANumber;
        case ReportNumberProblem::OtherDecimalSign:
            return ReportImportProblem::OtherDecimalSign;
        case ReportNumberProblem::Ambiguous:
            return ReportImportProblem::AmbiguousNumber;
        case ReportNumberProblem::OutOfRange:
            return ReportImportProblem::NumberOutOfRange;
        case ReportNumberProblem::SumOutOfRange:
            return ReportImportProblem::SumOutOfRange;
        case ReportNumberProblem::NoSlices:
        case ReportNumberProblem::Stopped:
            return ReportImportProblem::NoData;
        case ReportNumberProblem::None:
            break;
    }
    return ReportImportProblem::None;
}

// The report line of the first kept line that cannot be cut, for the message.
std::size_t firstUncutLine(std::string_view kept, const ColumnEnds& columns,
                           const KeptLineNumbers& lines) {
    // Walks the kept text and its line numbers in step, cutting each line again until one fails; 0
    // means that every line could be cut.
    std::size_t index = 0;
    while (!kept.empty() && index < lines.size()) {
        const std::size_t end = kept.find("\r\n");
        const std::string_view line = kept.substr(0, end);
        if (!cutReportLineView(line, columns.columnEnd1, columns.columnEnd2)) {
            return lines.at(index);
        }
        // A last line without CR LF empties the text and so ends the loop; otherwise the two bytes
        // of the line end are skipped as well.
        kept.remove_prefix(end == std::string_view::npos ? kept.size() : end + 2);
        ++index;
    }
    return 0;
}

}  // namespace

ReportImportResult importReportBySlices(std::string_view report, const ColumnEnds& columns,
                                        const NumberSeparators& userFormat,
                                        std::string& projectText) {
    // Cleared first, so that every refusal below leaves the text empty.
    projectText.clear();
    // Looked for before any filtering, so a file with a NUL byte and no ">" is NotText, not
    // NoData.
    if (report.find('\0') != std::string_view::npos) {
        return {ReportImportProblem::NotText, 0, {}};
    }
    ReportLineFilter filter;
    filter.feed(report);
    filter.finish();
    const KeptLineNumbers lines = filter.takeKeptLineNumbers();
    if (lines.empty()) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    // The report line of a slice: its kept line's, the closing slice the last kept line's.
    const auto lineOf = [&lines](std::size_t slice) {
        return lines.at(std::min(slice, lines.size() - 1));
    };
    DepthSliceList slices;
    switch (buildDepthSlices(filter.kept(), columns, slices)) {
        case SliceBuild::ColumnsOutOfOrder:
            return {ReportImportProblem::ColumnsOutOfOrder, 0, {}};
        case SliceBuild::LineNotCut:
        case SliceBuild::Stopped:
            return {
                ReportImportProblem::LineNotCut, firstUncutLine(filter.kept(), columns, lines), {}};
        case SliceBuild::Built:
            break;
    }
    StorageCurve curve;
    const ReportCurveBuild build = buildReportCurve(curve, slices, userFormat);
    if (!build.ok()) {
        return {importProblemOf(build.problem), lineOf(build.slice), build.text};
    }
    // The first depth is checked before the last, so when both are no numbers the first is the one
    // named.
    if (!toDoubleLocale(curve.front().elevation, userFormat)) {
        return {ReportImportProblem::DepthNotANumber, lineOf(0),
                std::string(curve.front().elevation)};
    }
    if (!toDoubleLocale(curve.back().elevation, userFormat)) {
        return {ReportImportProblem::EndDepthNotANumber, lineOf(slices.size() - 1),
                std::string(curve.back().elevation)};
    }
    projectText = projectFileText(curve);
    return {};
}

}  // namespace tavmeli
