#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/ProjectFile.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportImport.h"
#include "import/ReportParser.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// The import step by step, as the wizard's pages go, for comparison with the one pass: the
// project file's bytes, or the problem and the report line it names.
ReportImportResult stepByStep(std::string_view report, const ColumnEnds& columns,
                              const NumberSeparators& format, std::string& projectText) {
    ReportLineFilter filter;
    filter.feed(report);
    filter.finish();
    const std::string& kept = filter.kept();
    const std::vector<std::size_t>& lines = filter.keptLineNumbers();
    if (kept.empty()) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    std::vector<DepthSlice> slices;
    switch (buildDepthSlices(kept, columns, slices)) {
        case SliceBuild::ColumnsOutOfOrder:
            return {ReportImportProblem::ColumnsOutOfOrder, 0, {}};
        case SliceBuild::LineNotCut: {
            std::size_t index = 0;
            for (std::size_t start = 0, end = kept.find("\r\n"); cutReportLine(
                     kept.substr(start, end - start), columns.columnEnd1, columns.columnEnd2);
                 start = end + 2, end = kept.find("\r\n", start)) {
                ++index;
            }
            return {ReportImportProblem::LineNotCut, lines[index], {}};
        }
        case SliceBuild::Built:
            break;
    }
    StorageCurve curve;
    if (!buildCumulativeCurve(curve, slices, format)) {
        const DepthSlice& slice = slices[curve.size() - 1];
        const std::string& volume = slice.cutVolume.empty() ? slice.fillVolume : slice.cutVolume;
        return {toSingleLocale(volume, format) ? ReportImportProblem::SumOutOfRange
                                               : ReportImportProblem::VolumeNotANumber,
                lines[curve.size() - 1], volume};
    }
    if (!toDoubleLocale(curve.front().elevation, format)) {
        return {ReportImportProblem::DepthNotANumber, lines.front(),
                std::string(curve.front().elevation)};
    }
    if (!toDoubleLocale(curve.back().elevation, format)) {
        return {ReportImportProblem::EndDepthNotANumber, lines.back(),
                std::string(curve.back().elevation)};
    }
    projectText = projectFileText(curve);
    return {};
}

struct ImportCase {
    const char* name;
    std::string report;
    ColumnEnds columns;
};

std::string manyLines(int count, double step, double volume) {
    std::string report = "\xEF\xBB\xBFVolume report\r\n\r\n";
    char line[96];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "  %-9.2f> %-9.2f%14.3f%14.2f%s", i * step, (i + 1) * step,
                      volume + (i % 13) * 0.37, 0.0,
                      i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r"));
        report += line;
    }
    return report;
}

TEST(ReportImport, onePassGivesTheBytesAndProblemsOfTheStepByStepImport) {
    const ColumnEnds usual{20, 34};
    const std::vector<ImportCase> cases = {
        {"many lines, mixed line ends, a byte order mark", manyLines(400, 0.5, 0.05), usual},
        {"large sums", manyLines(300, 1.0, 4.0e7), usual},
        {"negative volumes", manyLines(50, 0.5, -12.25), usual},
        {"one line without a line end", "  1.00     > 2.00          12.50          0.00", usual},
        {"fill volume where the cut is empty", "1 > 2\r\n2 > 3               7,5\r\n", {7, 12}},
        {"no data", "Total 12\r\n\r\n", usual},
        {"columns out of order", "1 > 2   3   4\r\n", {12, 12}},
        {"columns out of order without data", "nothing\r\n", {12, 5}},
        {"a line not cut after a bad volume", "1 > 2   x\r\n3 > 4   5\r\n6>7 8 9\r\n", {6, 9}},
        {"a volume that is no number", "1 > 2   5\r\n\r\n3 > 4   x\r\n5 > 6   1\r\n", {6, 9}},
        {"the last volume no number", "1 > 2   5\r\n3 > 4   1..2\r\n", {6, 9}},
        {"a sum beyond single precision", "1 > 2   3e38\r\n3 > 4   3e38\r\n", {6, 14}},
        {"a first depth no number", "a > 2   5\r\n3 > 4   1\r\n", {6, 9}},
        {"an end depth no number", "1 > 2   5\r\n3 > b   1\r\n", {6, 9}},
        {"cells that need quotes", "1,5 > \"2   5\r\n2 > 3   1\r\n", {6, 9}},
        {"grouped volumes", "1 > 2   1,234.5\r\n2 > 3   12,34\r\n", {6, 16}},
    };
    for (const NumberSeparators& format : {NumberSeparators::point(), NumberSeparators::comma(),
                                           NumberSeparators{"\xC2\xB7", "'"}}) {
        for (const ImportCase& c : cases) {
            std::string expectedText;
            const ReportImportResult expected =
                stepByStep(c.report, c.columns, format, expectedText);
            std::string text;
            const ReportImportResult result =
                importReportAsProjectFile(c.report, c.columns, format, text);
            SCOPED_TRACE(std::string(c.name) + ", decimal sign " + format.decimalSeparator);
            EXPECT_EQ(result.problem, expected.problem);
            EXPECT_EQ(result.line, expected.line);
            EXPECT_EQ(result.text, expected.text);
            if (expected.ok()) {
                EXPECT_EQ(text, expectedText);
            }
        }
    }
}

}  // namespace
}  // namespace tavmeli
