// Project files between regional settings: the file's own cells decide its decimal sign.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberParsing.h"
#include "query/VolumeQuery.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using Rows = testing::CurveRows;
using testing::curveOf;

const NumberSeparators kPoint = NumberSeparators::point();
const NumberSeparators kComma = NumberSeparators::comma();
const NumberSeparators kSwiss{".", "\u2019"};
const NumberSeparators kFrench{",", "\u202F"};

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Rows rowsOf(const StorageCurve& curve) {
    Rows rows;
    for (const CurveRowView row : curve) {
        rows.emplace_back(row.elevation, row.volume);
    }
    return rows;
}

// The answers of a few levels typed in the user's format, for comparing curves across regional
// settings.
std::vector<std::string> answers(const StorageCurve& curve, const NumberSeparators& userFormat,
                                 const std::vector<double>& levels) {
    std::vector<std::string> result;
    CurveElevationIndex index;
    for (const double level : levels) {
        std::string typed = std::to_string(level);
        if (userFormat.decimalSeparator != ".") {
            typed.replace(typed.find('.'), 1, userFormat.decimalSeparator);
        }
        const QueryResult answer = queryVolume(typed, curve, userFormat, index);
        std::string text = answer.outcome == QueryOutcome::Volume ? answer.volumeText : "refused";
        // Compare values, not decimal signs.
        for (char& c : text) {
            c = c == ',' ? '.' : c;
        }
        result.push_back(text);
    }
    return result;
}

TEST(ProjectFileLocale, theExampleOpensWithTheSameAnswersInEveryRegionalSetting) {
    const std::string bytes = readFile(TAVMELI_EXAMPLES "/reservoir_volume_report.acv");
    ASSERT_FALSE(bytes.empty());
    const std::vector<double> levels = {0, 0.25, 3.75, 6, 11.5};
    const ProjectFileReading inC = readProjectFile(bytes, kPoint);
    ASSERT_TRUE(inC.ok());
    EXPECT_EQ(projectFileText(inC.curve), bytes);
    const std::vector<std::string> expected = answers(inC.curve, kPoint, levels);
    EXPECT_EQ(expected[1], "4326.550");
    for (const NumberSeparators& userFormat : {kComma, kSwiss, kFrench}) {
        const ProjectFileReading read = readProjectFile(bytes, userFormat);
        ASSERT_TRUE(read.ok()) << userFormat.decimalSeparator;
        ASSERT_EQ(read.curve.size(), inC.curve.size());
        EXPECT_EQ(answers(read.curve, userFormat, levels), expected) << userFormat.decimalSeparator;
    }
}

// Saved in one regional setting, opened in another, saved there and opened in the first again:
// every number keeps its value, and the texts come back as they were.
TEST(ProjectFileLocale, curvesTravelBetweenRegionalSettings) {
    const Rows inC = {{"0", "0"}, {"100.5", "2500.5"}, {"101.25", "1e3"}, {"102", "15 m"}};
    const Rows inDe = {{"0", "0,0"}, {"100,5", "2500,5"}, {"101,250", "10000,0"}};
    for (const auto& [rows, written, other] :
         {std::tuple{inC, kPoint, kComma}, std::tuple{inDe, kComma, kPoint}}) {
        const std::string bytes = projectFileText(curveOf(rows));
        const ProjectFileReading there = readProjectFile(bytes, other);
        ASSERT_TRUE(there.ok());
        ASSERT_EQ(there.curve.size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (const auto& [mine, theirs] : {std::pair{rows[r].first, there.curve[r].elevation},
                                               std::pair{rows[r].second, there.curve[r].volume}}) {
                EXPECT_EQ(toDoubleLocale(mine, written), toDoubleLocale(theirs, other)) << mine;
            }
        }
        const ProjectFileReading back = readProjectFile(projectFileText(there.curve), written);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(rowsOf(back.curve), rows);
        // Opened and saved in the setting it was written in, the file keeps its bytes.
        EXPECT_EQ(projectFileText(readProjectFile(bytes, written).curve), bytes);
    }
}

// Files written before the decimal sign was decided by the file may hold depths with "." from a
// report beside volumes written with ",": each column decides for itself.
TEST(ProjectFileLocale, eachColumnDecidesItsOwnSign) {
    const std::string mixed = "100.00,\"0,0\",\r\n100.50,\"2500,5\",\r\n";
    const ProjectFileReading read = readProjectFile(mixed, kPoint);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(rowsOf(read.curve), (Rows{{"100.00", "0.0"}, {"100.50", "2500.5"}}));
    // A column without a deciding cell takes the other column's sign.
    const ProjectFileReading borrowed = readProjectFile("1.000,\"0,5\",\r\n", kPoint);
    ASSERT_TRUE(borrowed.ok());
    EXPECT_EQ(rowsOf(borrowed.curve), (Rows{{"1000", "0.5"}}));
}

// The numbers a reading gives, one pair per row (NaN for a cell that is no number).
std::vector<std::pair<double, double>> valuesOf(const ProjectFileReading& read,
                                                const NumberSeparators& userFormat) {
    std::vector<std::pair<double, double>> values;
    const auto value = [&userFormat](std::string_view text) {
        return toDoubleLocale(text, userFormat).value_or(std::nan(""));
    };
    for (const CurveRowView row : read.curve) {
        values.emplace_back(value(row.elevation), value(row.volume));
    }
    return values;
}

// This program writes no digit grouping, so where no cell of a file decides its decimal sign, a
// cell's one "." or "," is its decimal sign; cells that show grouping in use decide as before.
TEST(ProjectFileLocale, aLoneSeparatorIsTheDecimalSignWhereNoCellDecides) {
    using Values = std::vector<std::pair<double, double>>;
    const std::pair<std::string, Values> cases[] = {
        {"210,0.000,\r\n211,2.823,\r\n212,7.125,\r\n", {{210, 0}, {211, 2.823}, {212, 7.125}}},
        {"210,\"0,000\",\r\n211,\"2,823\",\r\n", {{210, 0}, {211, 2.823}}},
        {"1.000,5,\r\n-1.250,6,\r\n", {{1, 5}, {-1.25, 6}}},
        {"1250000,2.823,\r\n1250001,3.512,\r\n", {{1250000, 2.823}, {1250001, 3.512}}},
        // Grouping in use: the cells that show it decide their column and lend it the other.
        {"1.250.000,\"2,823\",\r\n1.250.001,\"3,512\",\r\n", {{1250000, 2.823}, {1250001, 3.512}}},
        {"0.020.020,\"2,823\"", {{20020, 2.823}}},
        {"\"1,234,567\",1.500,\r\n", {{1234567, 1.5}}},
        {"\"12,5\",1.500,\r\n", {{12.5, 1500}}},
    };
    for (const auto& [bytes, values] : cases) {
        for (const NumberSeparators& userFormat : {kPoint, kComma, kSwiss}) {
            const ProjectFileReading read = readProjectFile(bytes, userFormat);
            ASSERT_TRUE(read.ok()) << bytes << " line " << read.line << ": " << read.cellText;
            EXPECT_EQ(valuesOf(read, userFormat), values) << bytes;
        }
    }
}

// Opened under one regional setting, saved, and opened under either: the same numbers.
TEST(ProjectFileLocale, savedUnderOneSettingOpensUnderEitherWithTheSameNumbers) {
    const std::string files[] = {
        "0.020.020,\"2,823\"",
        "1.250.000,\"2,823\",\r\n1.250.001,\"3,512\",\r\n",
        "210,0.000,\r\n211,2.823,\r\n212,7.125,\r\n",
        "\"1,234,567\",1.500,\r\n1,\"15 m\",\r\n",
        "12.25,0,\r\n13,40.5,\r\n",
    };
    for (const std::string& bytes : files) {
        for (const NumberSeparators& savedUnder : {kPoint, kComma, kFrench}) {
            const ProjectFileReading first = readProjectFile(bytes, savedUnder);
            ASSERT_TRUE(first.ok()) << bytes;
            const std::string saved = projectFileText(first.curve);
            for (const NumberSeparators& openedUnder : {kPoint, kComma, kSwiss}) {
                const ProjectFileReading again = readProjectFile(saved, openedUnder);
                ASSERT_TRUE(again.ok()) << saved << " line " << again.line;
                const auto expected = valuesOf(readProjectFile(bytes, openedUnder), openedUnder);
                const auto found = valuesOf(again, openedUnder);
                ASSERT_EQ(found.size(), expected.size()) << saved;
                for (std::size_t r = 0; r < found.size(); ++r) {
                    for (const auto& [is, was] : {std::pair{found[r].first, expected[r].first},
                                                  std::pair{found[r].second, expected[r].second}}) {
                        EXPECT_TRUE(is == was || (std::isnan(is) && std::isnan(was)))
                            << saved << " row " << r + 1 << ": " << is << " for " << was;
                    }
                }
            }
        }
    }
}

TEST(ProjectFileLocale, refusalsNameTheLineAndTheCell) {
    struct Case {
        std::string bytes;
        ProjectFileProblem problem;
        std::size_t line;
        std::string cell;
    };
    const Case cases[] = {
        // No cell decides, and cells hold "." and "," alike: one of them groups.
        {"1,0,\r\n1.000,\"2,500\",\r\n", ProjectFileProblem::AmbiguousNumber, 2, "1.000"},
        // Deciding cells in a tie decide nothing, and show both signs in use.
        {"12.5,0,\r\n\"12,5\",2.823,\r\n", ProjectFileProblem::AmbiguousNumber, 2, "2.823"},
        {"1.5,0,\r\n2.5,1,\r\n\"2500,500\",7,\r\n", ProjectFileProblem::OtherDecimalSign, 3,
         "2500,500"},
        {"1,0,\r\n2,1" + std::string(400, '0') + "e-2,\r\n", ProjectFileProblem::NumberOutOfRange,
         2, "1" + std::string(400, '0') + "e-2"},
        {"1,2,\r\n3,4,\r\n\r\n", ProjectFileProblem::NoFieldSeparator, 3, ""},
        {"1,2,\n5\n6,7,\n", ProjectFileProblem::NoFieldSeparator, 2, ""},
        {"1,2,\r3,4,\r5\r", ProjectFileProblem::NoFieldSeparator, 3, ""},
    };
    for (const Case& c : cases) {
        const ProjectFileReading read = readProjectFile(c.bytes, kPoint);
        EXPECT_EQ(read.problem, c.problem) << c.bytes;
        EXPECT_EQ(read.line, c.line) << c.bytes;
        EXPECT_EQ(read.cellText, c.cell) << c.bytes;
        EXPECT_TRUE(read.curve.empty()) << c.bytes;
    }
    // Too small to represent is zero, not a refusal.
    const ProjectFileReading tiny = readProjectFile("1,0,\r\n2,1e-331,\r\n", kPoint);
    ASSERT_TRUE(tiny.ok());
    EXPECT_EQ(toDoubleLocale(tiny.curve[1].volume, kPoint), 0.0);
}

TEST(ProjectFileLocale, aByteOrderMarkIsReadPast) {
    const ProjectFileReading read = readProjectFile(
        "\xEF\xBB\xBF"
        "0.00,0.0,\r\n1.00,5.5,\r\n",
        kComma);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(rowsOf(read.curve), (Rows{{"0,00", "0,0"}, {"1,00", "5,5"}}));
    StorageCurve raw;
    EXPECT_TRUE(
        appendProjectFileRows("\xEF\xBB\xBF"
                              "1,2,\r\n",
                              raw));
    EXPECT_EQ(raw[0].elevation, "1");
}

// Every cell Save Data writes reads back as the same text, whatever its neighbours hold. (Cells
// never hold a line break: every source of a cell is read line by line.)
TEST(ProjectFileLocale, everyWrittenCellReadsBackAsItsText) {
    const Rows cases[] = {
        {{"\"a", "b\""}},     {{"\"", "\""}},     {{"\"x\"", "\"y"}},   {{"\"1,5\"", "\"\""}},
        {{"\"\"\"", "a\"b"}}, {{"\"12\",", ","}}, {{"\"q", "\"q\",x"}},
    };
    for (const Rows& rows : cases) {
        const std::string bytes = projectFileText(curveOf(rows));
        StorageCurve raw;
        ASSERT_TRUE(appendProjectFileRows(bytes, raw)) << bytes;
        EXPECT_EQ(rowsOf(raw), rows) << bytes;
        const ProjectFileReading read = readProjectFile(bytes, kPoint);
        ASSERT_TRUE(read.ok()) << bytes;
        EXPECT_EQ(rowsOf(read.curve), rows) << bytes;
    }
}

}  // namespace
}  // namespace tavmeli
