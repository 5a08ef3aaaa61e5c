// The numbers a project file's reading keeps beside the texts: they must be exactly what the
// chart, the query and the check would read in each text, or those would draw and answer
// something else than the table shows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "curve/CurvePoints.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "numbers/DecimalSign.h"
#include "numbers/NumberParsing.h"

namespace tavmeli {
namespace {

const NumberSeparators kPoint = NumberSeparators::point();
const NumberSeparators kComma = NumberSeparators::comma();
const NumberSeparators kSwiss{".", "\u2019"};
const NumberSeparators kSpaced{",", " "};

// Files of every kind a reading decides differently: the usual point and comma files, grouping,
// exponents, text cells, quoted cells, a byte order mark, columns that decide apart, a column
// that takes the other's sign, and cells read the same either way.
const std::vector<std::string> kFiles = {
    "100.000,0.000,\r\n100.001,12.345,\r\n1000.002,1234.500,\r\n",
    "100,000,\"0,000\",\r\n\"100,5\",\"2500,5\",\r\n",
    "1,0,\r\n2,\"1,234.5\",\r\n3,1e3,\r\n4,-2.5E-3,\r\n",
    "Depth,Volume,\r\n1.5,0,\r\n2.5,abc,\r\n",
    "\xEF\xBB\xBF"
    "0.00,0.0,\r\n1.00,5.5,\r\n",
    "100.00,\"0,0\",\r\n100.50,\"2500,5\",\r\n",
    "1.000,\"0,5\",\r\n",
    "12,7,\n13,8,\n",
    "\"a,b\",\" 7 \",\r\n1 234,5,\r\n",
};

TEST(ProjectFileNumbers, areWhatTheUserFormatReadsInEveryText) {
    for (const NumberSeparators& userFormat : {kPoint, kComma, kSwiss, kSpaced}) {
        for (const std::string& bytes : kFiles) {
            const ProjectFileReading read = readProjectFile(bytes, userFormat);
            ASSERT_TRUE(read.ok()) << bytes;
            const std::vector<CurveRowNumbers>* numbers = read.curve.numbers(userFormat);
            ASSERT_NE(numbers, nullptr) << bytes;
            ASSERT_EQ(numbers->size(), read.curve.size()) << bytes;
            for (std::size_t i = 0; i < read.curve.size(); ++i) {
                const CurveRowView row = read.curve[i];
                for (const auto& [text, kept] : {std::pair{row.elevation, (*numbers)[i].elevation},
                                                 std::pair{row.volume, (*numbers)[i].volume}}) {
                    const std::optional<double> value = toDoubleLocale(text, userFormat);
                    EXPECT_EQ(value.has_value(), !std::isnan(kept)) << bytes << " | " << text;
                    if (value && !std::isnan(kept)) {
                        EXPECT_EQ(*value, kept) << bytes << " | " << text;
                    }
                }
            }
            // The chart's points from the kept numbers are those from the texts.
            StorageCurve textsOnly;
            for (const CurveRowView row : read.curve) {
                textsOnly.append(row.elevation, row.volume);
            }
            ASSERT_EQ(textsOnly.numbers(userFormat), nullptr);
            EXPECT_EQ(curveChartPoints(read.curve, userFormat),
                      curveChartPoints(textsOnly, userFormat))
                << bytes;
        }
    }
}

// A file read in pieces, split anywhere (between CR and LF, inside the byte order mark, inside a
// quoted cell), reads as the whole file does, refusals and their lines included.
TEST(ProjectFileNumbers, aFileReadInPiecesReadsAsTheWholeFile) {
    std::vector<std::string> files = kFiles;
    files.insert(files.end(), {"1,0,\r\n1.000,5,\r\n", "1,2,\r\n3,4,\r\n\r\n", "1,2,\r3,4,\r5\r",
                               "1,2,\n5\n6,7,\n", "1.5,0,\r\n\"2500,500\",7,\r\n", "", "\r\n",
                               "1,2,\r\n3,4,", "1,2,\r", "\xEF\xBB\xBF"});
    std::string many;
    for (int i = 0; i < 300; ++i) {
        many += std::to_string(100 + i) + ".25," + std::to_string(i * 7) + ",5,\r\n";
    }
    files.push_back(many);
    for (const std::string& bytes : files) {
        const ProjectFileReading whole = readProjectFile(bytes, kComma);
        for (const std::size_t pieceSize : {1, 2, 3, 5, 64, 1000}) {
            ProjectFileReader reader(bytes.size());
            for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
                reader.add(std::string_view(bytes).substr(at, pieceSize));
            }
            const ProjectFileReading pieces = reader.finish(kComma);
            EXPECT_EQ(pieces.problem, whole.problem) << bytes << " in " << pieceSize;
            EXPECT_EQ(pieces.line, whole.line) << bytes << " in " << pieceSize;
            EXPECT_EQ(pieces.cellText, whole.cellText) << bytes << " in " << pieceSize;
            EXPECT_EQ(projectFileText(pieces.curve), projectFileText(whole.curve))
                << bytes << " in " << pieceSize;
            EXPECT_EQ(pieces.curve.numbers(kComma) != nullptr, whole.ok() && !whole.curve.empty())
                << bytes;
        }
    }
}

// The reading as two plain steps over the split cells: each column's vote of every cell's hint,
// then every cell read with its column's sign in row order. The one-pass reading must agree.
ProjectFileReading readInTwoSteps(const std::string& bytes, const NumberSeparators& userFormat) {
    ProjectFileReading result;
    StorageCurve cells;
    if (!appendProjectFileRows(bytes, cells)) {
        result.problem = ProjectFileProblem::NoFieldSeparator;
        result.line = cells.size() + 1;
        return result;
    }
    DecimalSignVote elevations;
    DecimalSignVote volumes;
    for (const CurveRowView row : cells) {
        elevations.add(row.elevation);
        volumes.add(row.volume);
    }
    auto elevationSign = elevations.decided() ? elevations.decided() : volumes.decided();
    auto volumeSign = volumes.decided() ? volumes.decided() : elevations.decided();
    if (!elevationSign) {
        // No column decides: a cell's lone separator is its decimal sign, unless deciding cells
        // (in a tie) or cells that read two ways hold both separators.
        bool deciding = false;
        bool twoWaysPoint = false;
        bool twoWaysComma = false;
        for (const CurveRowView row : cells) {
            for (const std::string_view text : {row.elevation, row.volume}) {
                const SignHint hint = decimalSignHint(text);
                deciding = deciding || hint == SignHint::Point || hint == SignHint::Comma;
                twoWaysPoint = twoWaysPoint || hint == SignHint::PointOrGrouping;
                twoWaysComma = twoWaysComma || hint == SignHint::CommaOrGrouping;
            }
        }
        if (!deciding && twoWaysPoint != twoWaysComma) {
            elevationSign = volumeSign = twoWaysPoint ? DecimalSign::Point : DecimalSign::Comma;
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CurveRowView row = cells[i];
        const CellReading elevation = readCell(row.elevation, elevationSign);
        const CellReading volume = readCell(row.volume, volumeSign);
        for (const auto& [reading, text] :
             {std::pair{elevation, row.elevation}, std::pair{volume, row.volume}}) {
            const CellStatus status = reading.status;
            if (status != CellStatus::Number && status != CellStatus::NotANumber) {
                result.problem =
                    status == CellStatus::OutOfRange  ? ProjectFileProblem::NumberOutOfRange
                    : status == CellStatus::Ambiguous ? ProjectFileProblem::AmbiguousNumber
                                                      : ProjectFileProblem::OtherDecimalSign;
                result.line = i + 1;
                result.cellText = std::string(text);
                result.curve = StorageCurve{};
                return result;
            }
        }
        result.curve.append(cellTextInUserFormat(row.elevation, elevation, userFormat),
                            cellTextInUserFormat(row.volume, volume, userFormat));
    }
    return result;
}

// Files of random rows of cells that every sign rule treats differently.
TEST(ProjectFileNumbers, theOnePassReadingAgreesWithTheTwoStepReading) {
    const std::vector<std::string> cells = {"100.000",     "-0.000",
                                            "0.500",       "12.",
                                            ".5",          "-.5",
                                            "\"1,234\"",   "\"2,5\"",
                                            "abc",         "",
                                            "1e3",         "12",
                                            "007.5",       "1 234",
                                            "-",           "1.2.3",
                                            "999.999",     "1000.5",
                                            "\"0,000\"",   "-12.5",
                                            "\"1.234,5\"", "1" + std::string(400, '0'),
                                            "2.5E-3",      " 7 ",
                                            "0.000",       "1.000"};
    std::mt19937 random(17);
    for (int file = 0; file < 3000; ++file) {
        std::string bytes;
        const int rows = 1 + static_cast<int>(random() % 6);
        for (int row = 0; row < rows; ++row) {
            bytes +=
                cells[random() % cells.size()] + "," + cells[random() % cells.size()] + ",\r\n";
        }
        for (const NumberSeparators& userFormat : {kPoint, kComma, kSwiss}) {
            const ProjectFileReading expected = readInTwoSteps(bytes, userFormat);
            const ProjectFileReading read = readProjectFile(bytes, userFormat);
            ASSERT_EQ(read.problem, expected.problem) << bytes;
            ASSERT_EQ(read.line, expected.line) << bytes;
            ASSERT_EQ(read.cellText, expected.cellText) << bytes;
            ASSERT_EQ(projectFileText(read.curve), projectFileText(expected.curve)) << bytes;
            if (read.curve.empty()) {
                continue;
            }
            const std::vector<CurveRowNumbers>* numbers = read.curve.numbers(userFormat);
            ASSERT_NE(numbers, nullptr) << bytes;
            for (std::size_t i = 0; i < read.curve.size(); ++i) {
                const CurveRowView row = read.curve[i];
                for (const auto& [text, kept] : {std::pair{row.elevation, (*numbers)[i].elevation},
                                                 std::pair{row.volume, (*numbers)[i].volume}}) {
                    const std::optional<double> value = toDoubleLocale(text, userFormat);
                    ASSERT_EQ(value.has_value(), !std::isnan(kept)) << bytes << " | " << text;
                    ASSERT_TRUE(!value || std::signbit(*value) == std::signbit(kept)) << text;
                    ASSERT_TRUE(!value || *value == kept) << bytes << " | " << text;
                }
            }
        }
    }
}

// Kept numbers belong to one format and to the rows as they were: a copy shares them, a change
// of either copy's rows drops that copy's, and keeping them is no change of the curve.
TEST(ProjectFileNumbers, belongToOneFormatAndTheRowsAsRead) {
    ProjectFileReading read = readProjectFile("1.5,10,\r\n2.5,20,\r\n", kPoint);
    ASSERT_TRUE(read.ok());
    StorageCurve& curve = read.curve;
    EXPECT_EQ(curve.numbers(kComma), nullptr);
    EXPECT_EQ(curve.numbers(kSwiss), nullptr);
    ASSERT_NE(curve.numbers(kPoint), nullptr);

    const StorageCurve copy = curve;
    curve.append("3.5", "30");
    EXPECT_EQ(curve.numbers(kPoint), nullptr);
    ASSERT_NE(copy.numbers(kPoint), nullptr);
    EXPECT_EQ((*copy.numbers(kPoint))[1].volume, 20.0);

    const std::uint64_t revision = curve.revision();
    curve.keepNumbers(kPoint, {{1.5, 10}, {2.5, 20}});  // one short: not kept
    EXPECT_EQ(curve.numbers(kPoint), nullptr);
    curve.keepNumbers(kPoint, {{1.5, 10}, {2.5, 20}, {3.5, 30}});
    ASSERT_NE(curve.numbers(kPoint), nullptr);
    EXPECT_EQ(curve.revision(), revision);
    curve.clear();
    EXPECT_EQ(curve.numbers(kPoint), nullptr);
}

}  // namespace
}  // namespace tavmeli
