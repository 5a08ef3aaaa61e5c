// Reports decide their decimal sign themselves, and every refusal points at its text.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportParser.h"
#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

const NumberSeparators kPoint = NumberSeparators::point();
const NumberSeparators kComma = NumberSeparators::comma();

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<DepthSlice> slicesOf(const std::string& report, ColumnEnds columns = {15, 29}) {
    std::vector<DepthSlice> slices;
    EXPECT_EQ(buildDepthSlices(keepReportLines(report), columns, slices), SliceBuild::Built);
    return slices;
}

std::vector<std::pair<std::string, std::string>> rowsOf(const StorageCurve& curve) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CurveRowView row : curve) {
        rows.emplace_back(row.elevation, row.volume);
    }
    return rows;
}

// The shipped report, and the same report as a decimal-comma machine writes it, give the same
// curve in either regional setting.
TEST(ReportNumbers, aReportDecidesItsDecimalSign) {
    const std::string report = readFile(TAVMELI_EXAMPLES "/reservoir_volume_report.txt");
    const std::string commaReport = [&] {
        std::string text = report;
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
        return text;
    }();
    StorageCurve expectedInC;
    ASSERT_TRUE(buildReportCurve(expectedInC, slicesOf(report), kPoint).ok());
    StorageCurve expectedInDe;
    ASSERT_TRUE(buildReportCurve(expectedInDe, slicesOf(report), kComma).ok());
    EXPECT_EQ(expectedInDe[1], (CurveRow{"0,50", "8653,1"}));
    for (const std::string* text : {&report, static_cast<const std::string*>(&commaReport)}) {
        EXPECT_EQ(reportDecimalSign(slicesOf(*text)),
                  text == &report ? DecimalSign::Point : DecimalSign::Comma);
        StorageCurve inC;
        ASSERT_TRUE(buildReportCurve(inC, slicesOf(*text), kPoint).ok());
        EXPECT_EQ(rowsOf(inC), rowsOf(expectedInC));
        StorageCurve inDe;
        ASSERT_TRUE(buildReportCurve(inDe, slicesOf(*text), kComma).ok());
        EXPECT_EQ(rowsOf(inDe), rowsOf(expectedInDe));
    }
}

struct CellCase {
    const char* cut;
    bool accepted;
    const char* secondVolume = "";  // the second row's volume in a "." userFormat
};

// Report cells: grouping only where well formed. The depths ("1.50", "1,50") decide the sign.
TEST(ReportNumbers, groupingOnlyWhereWellFormed) {
    const CellCase point[] = {
        {"2,500,500.5", true, "2500500.5"},
        {"2500500.5", true, "2500500.5"},
        {"2500,500", false},
        {"25,00", false},
        {"1,2345", false},
        {"1e999", false},
    };
    const CellCase comma[] = {
        {"2.500.500,5", true, "2500500.5"},
        {"2500500,5", true, "2500500.5"},
        {"2500.500", false},
        {"25.00", false},
        {"1.2345", false},
    };
    for (const auto& [cases, depths] :
         {std::pair{std::span<const CellCase>(point), "1.50 > 2.00"},
          std::pair{std::span<const CellCase>(comma), "1,50 > 2,00"}}) {
        for (const CellCase& c : cases) {
            const std::string line = std::string(depths) + "    " + c.cut;
            const std::vector<DepthSlice> slices = slicesOf(line + "\r\n", {12, 40});
            StorageCurve curve;
            const ReportCurveBuild build = buildReportCurve(curve, slices, kPoint);
            EXPECT_EQ(build.ok(), c.accepted) << line;
            if (c.accepted) {
                EXPECT_EQ(curve[1].volume, c.secondVolume) << line;
            } else {
                EXPECT_EQ(build.text, c.cut) << line;
                EXPECT_EQ(build.slice, 0u) << line;
            }
        }
    }
}

// Where no text of the report decides its decimal sign, a lone "." or "," is the decimal sign.
TEST(ReportNumbers, aLoneSeparatorIsTheDecimalSignWhereNoTextDecides) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 > 2       1,500\r\n2 > 3       2,500\r\n", "4.0"},
        {"1 > 2       1.500\r\n2 > 3       2.500\r\n", "4.0"},
        {"1 > 2       1.500\r\n2 > 3       12.5\r\n", "14.0"},
        {"1 > 2       1.500\r\n2 > 3       12,5\r\n", "1512.5"},
    };
    for (const auto& [report, last] : cases) {
        StorageCurve curve;
        const ReportCurveBuild build = buildReportCurve(curve, slicesOf(report, {9, 40}), kPoint);
        ASSERT_TRUE(build.ok()) << report << build.text;
        EXPECT_EQ(curve.back().volume, last) << report;
    }
}

TEST(ReportNumbers, refusalsNameTheTextAndItsSlice) {
    struct Case {
        std::string report;
        ReportNumberProblem problem;
        std::size_t slice;
        std::string text;
    };
    const Case cases[] = {
        {"1.5 > 2.5   10.5\r\n2.5 > 3.5   2500,500\r\n", ReportNumberProblem::OtherDecimalSign, 1,
         "2500,500"},
        {"1 > 2       1,500\r\n2 > 3       2.500\r\n", ReportNumberProblem::Ambiguous, 0, "1,500"},
        {"1.5 > 2.5   10.5\r\n2.5 > 3.5   lots\r\n", ReportNumberProblem::NotANumber, 1, "lots"},
        {"1.5 > 2.5   3e38\r\n2.5 > 3.5   3e38\r\n", ReportNumberProblem::SumOutOfRange, 1, "3e38"},
        {"1.5 > 2.5   1e39\r\n", ReportNumberProblem::OutOfRange, 0, "1e39"},
        {"1.5 > 2.5   1.0\r\n2,5 > 3.5   1.0\r\n", ReportNumberProblem::OtherDecimalSign, 1, "2,5"},
        {"1.5 > 2.5   1.0\r\n2.5 > 3,5   1.0\r\n", ReportNumberProblem::OtherDecimalSign, 1, "3,5"},
    };
    for (const Case& c : cases) {
        StorageCurve curve;
        const ReportCurveBuild build = buildReportCurve(curve, slicesOf(c.report, {9, 40}), kPoint);
        EXPECT_EQ(build.problem, c.problem) << c.report;
        EXPECT_EQ(build.slice, c.slice) << c.report;
        EXPECT_EQ(build.text, c.text) << c.report;
    }
}

// Kept lines remember their line in the report, as an editor counts them (CR, LF or CR LF each
// end one), whatever the pieces the report comes in; a byte order mark is read past.
TEST(ReportNumbers, keptLinesKnowTheirReportLine) {
    const std::string report =
        "\xEF\xBB\xBFHeading \xE4\xF6\xFC\r\n"
        "\r\n"
        "1 > 2  5\n"
        "note\r"
        "2 > 3  6\r\n"
        "3 > 4  7";
    for (std::size_t size = 1; size <= report.size(); size += 3) {
        ReportLineFilter filter;
        for (std::size_t i = 0; i < report.size(); i += size) {
            filter.feed(std::string_view(report).substr(i, size));
        }
        filter.finish();
        EXPECT_EQ(filter.kept(), "1 > 2  5\r\n2 > 3  6\r\n3 > 4  7\r\n") << size;
        EXPECT_EQ(filter.keptLineNumbers(), (std::vector<std::size_t>{3, 5, 6})) << size;
    }
    // A data line right after the mark keeps its first depth clean.
    EXPECT_EQ(keepReportLines("\xEF\xBB\xBF"
                              "0.00 > 0.50  7\r\n"),
              "0.00 > 0.50  7\r\n");
    // Bytes that only begin like a mark are text.
    EXPECT_EQ(keepReportLines("\xEF\xBB> x\r\n"), "\xEF\xBB> x\r\n");
}

// A long report votes in parts: the few texts that decide its sign may all lie in one part (here
// ten "," volumes at the end against five "." ones at the start, the rest without a sign), and
// the curve then refuses the first volume with the other sign.
TEST(ReportDecimalSign, aLongReportDecidesOverAllItsParts) {
    constexpr int kLines = 300'000;
    DepthSliceList slices;
    for (int i = 0; i < kLines; ++i) {
        const std::string from = std::to_string(i);
        const std::string to = std::to_string(i + 1);
        const char* cut = i < 5 ? "1.5" : (i >= kLines - 10 ? "2,5" : "5");
        slices.append({from, to, "0", cut});
    }
    const std::string closing = std::to_string(kLines);
    slices.append({closing, {}, {}, {}});
    EXPECT_EQ(reportDecimalSign(slices), DecimalSign::Comma);
    StorageCurve curve;
    const ReportCurveBuild build = buildReportCurve(curve, slices, NumberSeparators::point());
    EXPECT_EQ(build.problem, ReportNumberProblem::OtherDecimalSign);
    EXPECT_EQ(build.slice, 0u);
    EXPECT_EQ(build.text, "1.5");
}

// A built curve keeps the numbers the user's format reads in every text (NaN where none), and a
// long one, read in parts side by side, the same.
TEST(ReportNumbers, aBuiltCurveKeepsTheNumbersOfItsTexts) {
    for (const int lines : {3, 250'000}) {
        DepthSliceList slices;
        for (int i = 0; i < lines; ++i) {
            const std::string from = i == 1 ? "deep" : std::to_string(i) + ".5";
            slices.append({from, std::to_string(i + 1) + ".5", "0.0", i % 2 ? "12.25" : "3"});
        }
        slices.append({std::to_string(lines) + ".5", {}, {}, {}});
        for (const NumberSeparators& format : {kPoint, kComma}) {
            StorageCurve curve;
            ASSERT_TRUE(buildReportCurve(curve, slices, format).ok());
            const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
            ASSERT_NE(numbers, nullptr);
            ASSERT_EQ(numbers->size(), curve.size());
            for (std::size_t k = 0; k < curve.size(); ++k) {
                const CurveRowView row = curve[k];
                const auto same = [&](double kept, std::string_view text) {
                    const std::optional<double> read = toDoubleLocale(text, format);
                    return read ? kept == *read : std::isnan(kept);
                };
                ASSERT_TRUE(same((*numbers)[k].elevation, row.elevation)) << k << row.elevation;
                ASSERT_TRUE(same((*numbers)[k].volume, row.volume)) << k << row.volume;
            }
            EXPECT_TRUE(std::isnan((*numbers)[1].elevation));
        }
    }
}

// Asked to stop from the start, a long cut and a long curve build stop with nothing built.
TEST(ReportNumbers, buildsAskedToStopStop) {
    std::string text;
    for (int i = 0; i < 70'000; ++i) {
        text += std::to_string(i) + " > " + std::to_string(i + 1) + "            2.5\r\n";
    }
    const std::atomic<bool> stop{true};
    DepthSliceList slices;
    EXPECT_EQ(buildDepthSlices(text, {15, 29}, slices, &stop), SliceBuild::Stopped);
    EXPECT_TRUE(slices.empty());
    ASSERT_EQ(buildDepthSlices(text, {15, 29}, slices), SliceBuild::Built);
    StorageCurve curve;
    EXPECT_EQ(buildReportCurve(curve, slices, kPoint, &stop).problem, ReportNumberProblem::Stopped);
    const std::atomic<bool> goOn{false};
    EXPECT_TRUE(buildReportCurve(curve, slices, kPoint, &goOn).ok());
    EXPECT_EQ(curve.size(), slices.size());
}

}  // namespace
}  // namespace tavmeli
