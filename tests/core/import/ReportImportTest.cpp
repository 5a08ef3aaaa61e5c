#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/ProjectFile.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportImport.h"
#include "import/ReportParser.h"
#include "import/RowsBlock.h"
#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// The import step by step, as the wizard's pages go, for comparison with the one pass: the
// project file's bytes, or the problem and the report line it names.
ReportImportResult stepByStep(std::string_view report, const ColumnEnds& columns,
                              const NumberSeparators& format, std::string& projectText) {
    ReportLineFilter filter;
    filter.feed(report);
    // Ends the input, so that a last line without a line end is dealt with before the results are
    // read.
    filter.finish();
    const std::string& kept = filter.kept();
    const std::vector<std::size_t>& lines = filter.keptLineNumbers();
    // Tested before the column ends, so a report without data gives NoData even when the columns
    // are out of order.
    if (kept.empty()) {
        return {ReportImportProblem::NoData, 0, {}};
    }
    std::vector<DepthSlice> slices;
    switch (buildDepthSlices(kept, columns, slices)) {
        case SliceBuild::ColumnsOutOfOrder:
            return {ReportImportProblem::ColumnsOutOfOrder, 0, {}};
        case SliceBuild::LineNotCut: {
            std::size_t index = 0;
            // The slicer doesn't say which line failed, so the kept lines are cut again until one
            // gives no value. The slicer has just refused one of them, so the loop stops there,
            // and the index leads to its number in the report.
            for (std::size_t start = 0, end = kept.find("\r\n"); cutReportLine(
                     kept.substr(start, end - start), columns.columnEnd1, columns.columnEnd2);
                 start = end + 2, end = kept.find("\r\n", start)) {
                ++index;
            }
            return {ReportImportProblem::LineNotCut, lines[index], {}};
        }
        case SliceBuild::Built:
        // Not expected here, since nothing asks this build to stop.
        case SliceBuild::Stopped:
            break;
    }
    StorageCurve curve;
    if (!buildCumulativeCurve(curve, slices, format)) {
        // A failed build keeps its finished rows, and row k takes the volume of slice k - 1, so
        // with n rows the culprit is slice n - 1. With volumes 1, 3e38 and 3e38 three rows stand,
        // and slice 2 is the one to blame. If a blank line came before it, its report line is 4,
        // not 3. Kept text isn't empty here, so there is at least the first row.
        const DepthSlice& slice = slices[curve.size() - 1];
        const std::string& volume = slice.cutVolume.empty() ? slice.fillVolume : slice.cutVolume;
        // A volume that reads as a number can have failed only in the addition; otherwise the text
        // itself is the problem.
        return {toSingleLocale(volume, format) ? ReportImportProblem::SumOutOfRange
                                               : ReportImportProblem::VolumeNotANumber,
                lines[curve.size() - 1], volume};
    }
    // Depths are looked at after the volumes, so a bad volume anywhere is reported ahead of a bad
    // first depth.
    if (!toDoubleLocale(curve.front().elevation, format)) {
        return {ReportImportProblem::DepthNotANumber, lines.front(),
                std::string(curve.front().elevation)};
    }
    // The last row is the closing slice, whose elevation is the end depth of the last kept line,
    // hence that line's number.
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

// Builds a report with a byte order mark and two heading lines, then count rows of equal layout.
// Depths rise by step, and volumes vary in a cycle of 13 rows.
std::string manyLines(int count, double step, double volume) {
    std::string report = "\xEF\xBB\xBFVolume report\r\n\r\n";
    char line[96];
    for (int i = 0; i < count; ++i) {
        // The line ends take turns as CR LF, LF and CR alone. Each row begins with spaces, so a
        // lone CR is never followed directly by an LF and stays a line end of its own.
        std::snprintf(line, sizeof line, "  %-9.2f> %-9.2f%14.3f%14.2f%s", i * step, (i + 1) * step,
                      volume + (i % 13) * 0.37, 0.0,
                      i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r"));
        report += line;
    }
    return report;
}

// The reports the one pass is compared on, each with its column ends.
std::vector<ImportCase> comparedReports() {
    const ColumnEnds usual{20, 34};
    return {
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
        {"a sum beyond single precision late",
         "0 > 1   1\r\n1 > 2   3e38\r\n\r\n3 > 4   3e38\r\n"
         "4 > 5   1\r\n",
         {6, 14}},
        {"a first depth no number", "a > 2   5\r\n3 > 4   1\r\n", {6, 9}},
        {"an end depth no number", "1 > 2   5\r\n3 > b   1\r\n", {6, 9}},
        {"cells that need quotes", "1,5 > \"2   5\r\n2 > 3   1\r\n", {6, 9}},
        {"grouped volumes", "1 > 2   1,234.5\r\n2 > 3   12,34\r\n", {6, 16}},
        {"sums past a thousand million tenths",
         "0 > 1   1e14\r\n1 > 2   3\r\n2 > 3   -2e14\r\n"
         "3 > 4   2.5\r\n",
         {6, 14}},
        {"byte order marks inside the report",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "1 > 2   5\r\n\xEF\xBB\xBF"
         "3 > 4   1\r\n\xEF\xBB\xBF"
         "4 > 5   2\r\n",
         {8, 12}},
        {"line ends of every kind, blank lines, CR alone at the end",
         "\r\r\n\n1 > 2   5\r\r\n3 > 4   1\n\r5 > 6   2\r",
         {6, 9}},
        {"cuts at the edges of the columns",
         "  1    >    2   \r\n2 >3 4\r\n4 > 5\r\n5   >  6        9\r\n6 > 7 8   \t\r\n"
         "7 > 8 9 10 11\r\n",
         {6, 9}},
        {"sums that cross 2^24 both ways",
         "0 > 1   16777214\r\n1 > 2   1.3\r\n2 > 3   0.7\r\n3 > 4   1.45\r\n4 > 5   -2.6\r\n"
         "5 > 6   -1.1\r\n6 > 7   0.05\r\n7 > 8   -16777300\r\n8 > 9   0.15\r\n",
         {6, 20}},
        {"sums near zero, halves of a tenth",
         "0 > 1   -0.04\r\n1 > 2   0.03\r\n2 > 3   -0.06\r\n3 > 4   0.25\r\n4 > 5   -0.5\r\n"
         "5 > 6   0.05\r\n6 > 7   -0.25\r\n",
         {6, 14}},
        {"a column end beyond every line", "1 > 2  3\r\n3 > 4  5\r\n", {6, 70}},
        {"depths that fill column 1", "10 > 20 5\r\n20 > 30 6\r\n", {7, 9}},
        {"depths that run into the \">\"",
         "  99999.50 > 100000.00        101.75          0.00\r\n  100000.00> 100000.50        "
         "101.75          0.00\r\n  100000.50> 100001.00        101.75          0.00\r\n",
         usual},
    };
}

TEST(ReportImport, onePassGivesTheBytesAndProblemsOfTheStepByStepImport) {
    for (const NumberSeparators& format :
         {NumberSeparators::point(), NumberSeparators::comma(), NumberSeparators{"\xC2\xB7", "'"},
          NumberSeparators{"", ""}}) {
        for (const ImportCase& c : comparedReports()) {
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
            // The rows' plainness as they are made is what a scan of the file finds.
            EXPECT_EQ(result.opensAsWritten, result.ok() && scanPlainRows(text).opensAsWritten());
        }
    }
}

// Cut in pieces of every small size and shared by threads, a report gives the same bytes and the
// same problem on the same line: pieces that begin with a line that is not cut or holds the bad
// volume, a CR LF at a piece's edge, pieces without a kept line.
TEST(ReportImport, piecesAndThreadsGiveTheSameImport) {
    const NumberSeparators format = NumberSeparators::point();
    for (const ImportCase& c : comparedReports()) {
        std::string wholeText;
        const ReportImportResult whole =
            importReportAsProjectFile(c.report, c.columns, format, wholeText, {1, c.report.size()});
        std::vector<std::size_t> sizes = {97, 1000, 4096};
        for (std::size_t size = 1; size <= std::min<std::size_t>(c.report.size(), 80); ++size) {
            sizes.push_back(size);
        }
        for (const std::size_t size : sizes) {
            for (const unsigned threads : {1U, 3U}) {
                std::string text;
                const ReportImportResult pieces =
                    importReportAsProjectFile(c.report, c.columns, format, text, {threads, size});
                SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(size) +
                             " bytes, threads " + std::to_string(threads));
                ASSERT_EQ(pieces.problem, whole.problem);
                ASSERT_EQ(pieces.line, whole.line);
                ASSERT_EQ(pieces.text, whole.text);
                if (whole.ok()) {
                    ASSERT_EQ(text, wholeText);
                }
                // The pieces' scans, joined, tell what a scan of the whole file tells.
                ASSERT_EQ(pieces.opensAsWritten,
                          whole.ok() && scanPlainRows(wholeText).opensAsWritten());
            }
        }
    }
}

// The blocks come in the report's order, the first while later pieces are still cut; on a
// problem, what was given is the start of the rows before it (the caller drops it); a writer that
// refuses a block is given no more.
TEST(ReportImport, writesBlocksInOrderAsTheyAreMade) {
    const std::string report = manyLines(2000, 0.25, 3.5);
    std::string wholeText;
    ASSERT_TRUE(
        importReportAsProjectFile(report, {20, 34}, NumberSeparators::point(), wholeText).ok());
    std::string joined;
    std::size_t blocks = 0;
    const ReportImportResult result = importReportInBlocks(
        report, {20, 34}, NumberSeparators::point(), {4, 512}, [&](std::string_view block) {
            // The block is copied during the call, so nothing depends on how long its bytes stay
            // valid.
            joined.append(block);
            ++blocks;
            return true;
        });
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(joined, wholeText);
    // About 100 kB of report in pieces of 512 bytes makes some 200 pieces. The bound is kept far
    // lower, because the test needs to see output in many blocks, not an exact number.
    EXPECT_GT(blocks, 10U);

    std::size_t offered = 0;
    importReportInBlocks(report, {20, 34}, NumberSeparators::point(), {4, 512},
                         [&offered](std::string_view) {
                             ++offered;
                             // Refusing the first block must end the output, even though other
                             // threads may already have later pieces ready.
                             return false;
                         });
    EXPECT_EQ(offered, 1U);

    std::string beforeProblem;
    // The added line is 9 characters long and lies wholly within column 1, which ends at 20. Both
    // its volumes are therefore empty, and an empty volume is no number.
    const ReportImportResult refused =
        importReportInBlocks(report + "7 > 8   x\r\n", {20, 34}, NumberSeparators::point(),
                             {4, 512}, [&beforeProblem](std::string_view block) {
                                 beforeProblem.append(block);
                                 return true;
                             });
    EXPECT_EQ(refused.problem, ReportImportProblem::VolumeNotANumber);
    EXPECT_EQ(refused.line, 2003U);  // two heading lines, then 2000 data lines
    // Any rows already handed over must match the good import from its first byte. How many there
    // are is left open.
    EXPECT_TRUE(wholeText.starts_with(beforeProblem));
}

// A file the scan finds plain opens as the bytes written: its cells read back as their texts,
// the first and last rows as numbers. The usual report's import is such a file.
TEST(ReportImport, plainRowsOpenAsWritten) {
    const std::string manyDigits(300, '9');
    const std::string tinyFraction = "0." + std::string(298, '0');
    const std::vector<std::string> cells = {
        "0",
        "-0",
        "12",
        "007",
        "12.5",
        "-0.25",
        "2.823",
        "1.000",
        "0.000",
        "123456789.0",
        manyDigits,
        "-" + manyDigits,
        tinyFraction + "1",
        manyDigits.substr(1) + ".5",
        "100000.00>",
        "n/a",
        "x",
        "1e3>",
        "a\"b",
        "--#",
        "1 2 #",
        "\xC3\xA9t\xC3\xA9 !",
    };
    for (const std::string& elevation : cells) {
        EXPECT_NE(plainCellOf(elevation), PlainCell::Neither) << elevation;
        for (const std::string& volume : {std::string("2.823"), std::string("7"), elevation}) {
            std::string file = "-1,2.823,\r\n";
            file.append(elevation).append(",").append(volume).append(",\r\n5,1.000,\r\n");
            SCOPED_TRACE(file);
            ASSERT_TRUE(scanPlainRows(file).opensAsWritten());
            const ProjectFileReading opened = readProjectFile(file, NumberSeparators::point());
            ASSERT_TRUE(opened.ok());
            EXPECT_EQ(projectFileText(opened.curve), file);
        }
    }
    for (const ImportCase& c : comparedReports()) {
        const std::string_view name = c.name;
        if (name.starts_with("many lines") || name.starts_with("depths that run")) {
            EXPECT_TRUE(importReportInBlocks(c.report, c.columns, NumberSeparators::point(),
                                             {3, 97}, [](std::string_view) { return true; })
                            .opensAsWritten)
                << name;
        }
    }
}

// Any other cell or row leaves the file to be read back: a number with an exponent, a sign, a
// blank, a "," or a "." without digits after it; too many digits; a text made of number bytes only,
// a quoted or empty cell; a row of one cell or three, or with another line end; a first or last row
// with a text.
TEST(ReportImport, otherRowsAreNotTakenAsPlain) {
    const std::vector<std::string> cells = {
        "1e3",
        "1E3",
        "+5",
        " 5",
        "5 ",
        "5\t",
        ".",
        "-.",
        "5.",
        "1.2.3",
        "-",
        "--",
        "ee",
        "1,5",
        "",
        "\"x\"",
        "\"",
        std::string(301, '9'),
        "0." + std::string(300, '0'),
        "1-2",
    };
    for (const std::string& cell : cells) {
        EXPECT_EQ(plainCellOf(cell), PlainCell::Neither) << cell;
        for (const std::string& file :
             {"1,2,\r\n" + cell + ",3,\r\n4,5,\r\n", "1,2,\r\n3," + cell + ",\r\n4,5,\r\n"}) {
            SCOPED_TRACE(file);
            EXPECT_FALSE(scanPlainRows(file).plain);
            EXPECT_FALSE(scanPlainRows(file).opensAsWritten());
        }
    }
    const std::vector<std::string> files = {
        "",
        "1,2,\r\n3,\r\n",
        "1,2,\r\n3,4,5,\r\n",
        "1,2,\n",
        "1,2,\r",
        "1,2\r\n",
        "1,2,",
        "1,2,\r\n\r\n",
        "\xEF\xBB\xBF\x31,2,\r\n",
        "x>,2,\r\n3,4,\r\n",
        "1,2,\r\n3,y>,\r\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(scanPlainRows(file).opensAsWritten());
    }
}

// A NUL byte anywhere makes the report no text, before any other problem.
TEST(ReportImport, aNulByteAnywhereIsNoText) {
    // A bad volume, a line that is not cut, then the NUL, in one piece or in many.
    const std::string report =
        std::string("1 > 2   5\r\n3 > 4   x\r\n5>6 7\r\n6>7\r\n") + '\0' + "\r\n8 > 9   1\r\n";
    // The second pair is out of order, so NotText must also come before the column check.
    for (const ColumnEnds columns : {ColumnEnds{6, 9}, ColumnEnds{9, 6}}) {
        // From one byte per piece up to the whole report, so the NUL may lie in a later piece than
        // the bad volume and must still decide the result.
        for (std::size_t size = 1; size <= report.size(); ++size) {
            std::string text;
            const ReportImportResult result = importReportAsProjectFile(
                report, columns, NumberSeparators::point(), text, {2, size});
            EXPECT_EQ(result.problem, ReportImportProblem::NotText) << size;
        }
    }
}

}  // namespace
}  // namespace tavmeli
