/*
 * Checks how CSV text becomes a storage curve in two steps. readCurveCsv splits the text into
 * cells, finds the separator and names the line of a refusal; readCurveCsvNumbers then decides
 * each column's decimal sign. The row lines from the first step go into the second, so its
 * refusals can also name a line of the text, even after blank lines or quoted line breaks.
 */
#include "curve/CurveCsvReader.h"

#include <gtest/gtest.h>

#include <string>

#include "curve/CurveCsv.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::CurveRows;

// Copies the rows out as pairs of text, so one comparison covers a whole curve and its row order.
CurveRows rowsOf(const StorageCurve& curve) {
    CurveRows rows;
    for (const CurveRowView row : curve) {
        rows.emplace_back(row.elevation, row.volume);
    }
    return rows;
}

TEST(CurveCsvReader, readsWhatTheWriterWrites) {
    // In "1.000,25" the comma is the decimal sign and the point groups, giving 1000.25. The third
    // row only survives if quotes, commas and line breaks are quoted on writing; the last has an
    // empty cell.
    const CurveRows rows = {
        {"0.00", "0.0"}, {"12,5", "1.000,25"}, {"a \"b\", c", "line\nbreak"}, {"", "7"}};
    StorageCurve read;
    const CurveCsvReading reading = readCurveCsv(curveCsvText(testing::curveOf(rows)), read);
    ASSERT_EQ(reading.outcome, CurveCsvOutcome::Read);
    // Decimal commas were written with ".", the rest as it was.
    EXPECT_EQ(rowsOf(read),
              (CurveRows{
                  {"0.00", "0.0"}, {"12.5", "1000.25"}, {"a \"b\", c", "line\nbreak"}, {"", "7"}}));
}

TEST(CurveCsvReader, takesSpreadsheetForms) {
    StorageCurve read;
    // Holds a byte order mark, padded header names in mixed case, CRLF and LF line ends, and blank
    // lines between and after the rows.
    const std::string text = "\xEF\xBB\xBF Elevation , VOLUME\r\n1,2\r\n\r\n3,4\r\n\n";
    ASSERT_EQ(readCurveCsv(text, read).outcome, CurveCsvOutcome::Read);
    EXPECT_EQ(rowsOf(read), (CurveRows{{"1", "2"}, {"3", "4"}}));
}

struct BadCsv {
    const char* text;
    CurveCsvOutcome outcome;
    std::size_t line;
};

TEST(CurveCsvReader, namesTheLineItCannotRead) {
    const BadCsv cases[] = {
        {"level,volume\n1,2\n", CurveCsvOutcome::NoHeader, 1},
        {"1,2\n", CurveCsvOutcome::NoHeader, 1},
        {"elevation,volume\n1,2\n3\n", CurveCsvOutcome::WrongFieldCount, 3},
        {"elevation,volume\n1,2\n3,4,5\n", CurveCsvOutcome::WrongFieldCount, 3},
        {"elevation,volume\n\"a\nb\",2\n3,\"4\n", CurveCsvOutcome::UnclosedQuote, 4},
        {"elevation,volume\n", CurveCsvOutcome::NoRows, 2},
        {"", CurveCsvOutcome::NoHeader, 1},
    };
    for (const BadCsv& c : cases) {
        StorageCurve read;
        const CurveCsvReading reading = readCurveCsv(c.text, read);
        EXPECT_EQ(reading.outcome, c.outcome) << c.text;
        EXPECT_EQ(reading.line, c.line) << c.text;
    }
}

TEST(CurveCsvReader, takesTheSeparatorItsHeaderReadsWith) {
    StorageCurve read;
    const CurveCsvReading semicolons = readCurveCsv("elevation;volume\n1,5;2\n\"3;x\";4\n", read);
    ASSERT_EQ(semicolons.outcome, CurveCsvOutcome::Read);
    EXPECT_EQ(semicolons.separator, ';');
    // With semicolons separating, the comma in 1,5 stays in its cell, and a quoted semicolon does
    // not split.
    EXPECT_EQ(rowsOf(read), (CurveRows{{"1,5", "2"}, {"3;x", "4"}}));
    EXPECT_EQ(semicolons.rowLines, (std::vector<std::size_t>{2, 3}));

    struct Header {
        const char* text;
        char separator;
        std::size_t fields;
    };
    // The separator and field count are reported even when the header is refused. "a;b,c" splits
    // at the comma into two fields, and a header with neither sign counts as one comma-separated
    // field.
    const Header headers[] = {{"level;volume;x\n", ';', 3},
                              {"a,b,c\n", ',', 3},
                              {"elevation volume\n", ',', 1},
                              {"a;b,c\n", ',', 2}};
    for (const Header& header : headers) {
        StorageCurve none;
        const CurveCsvReading reading = readCurveCsv(header.text, none);
        EXPECT_EQ(reading.outcome, CurveCsvOutcome::NoHeader) << header.text;
        EXPECT_EQ(reading.separator, header.separator) << header.text;
        EXPECT_EQ(reading.headerFields, header.fields) << header.text;
    }
}

// Expects the splitting step to succeed and leaves the outcome of the number step to the caller.
CurveCsvNumbers numbersOf(const std::string& csv) {
    StorageCurve cells;
    const CurveCsvReading reading = readCurveCsv(csv, cells);
    EXPECT_EQ(reading.outcome, CurveCsvOutcome::Read) << csv;
    return readCurveCsvNumbers(cells, reading.rowLines);
}

TEST(CurveCsvReader, readsNumbersAsAProjectFileWithTheSameCells) {
    // Each column decides by its own cells: "1,234" is 1.234 beside "2,5", 1234 beside "0.5".
    const CurveCsvNumbers decided =
        numbersOf("elevation,volume\n\"1,234\",\"1,234\"\n\"2,5\",1.5\n\n\"3,5\",2.5\n");
    ASSERT_TRUE(decided.ok());
    // The elevations are rewritten with a point, while the volume "1,234" keeps its text because
    // its comma is grouping there.
    EXPECT_EQ(rowsOf(decided.curve),
              (CurveRows{{"1.234", "1,234"}, {"2.5", "1.5"}, {"3.5", "2.5"}}));

    struct Refusal {
        std::string csv;
        CurveCsvNumbersProblem problem;
        std::size_t line;
        std::string cell;
    };
    const Refusal refusals[] = {
        {"elevation,volume\n1,2\n\n\"a\nb\",3\n4,5\n", CurveCsvNumbersProblem::LineBreakInCell, 4,
         "a\nb"},
        {"elevation,volume\n1,2\n3,1e999\n", CurveCsvNumbersProblem::NumberOutOfRange, 3, "1e999"},
        {"elevation;volume\n0,5;1\n\n1.5;2\n2,5;3\n", CurveCsvNumbersProblem::OtherDecimalSign, 4,
         "1.5"},
        {"elevation,volume\nx,1\n2,3\n", CurveCsvNumbersProblem::FirstRowNotNumbers, 2, ""},
        {"elevation,volume\n1,1\n2,3\n\n4,y\n", CurveCsvNumbersProblem::LastRowNotNumbers, 5, ""},
    };
    for (const Refusal& refusal : refusals) {
        const CurveCsvNumbers numbers = numbersOf(refusal.csv);
        EXPECT_EQ(numbers.problem, refusal.problem) << refusal.csv;
        EXPECT_EQ(numbers.line, refusal.line) << refusal.csv;
        EXPECT_EQ(numbers.cellText, refusal.cell) << refusal.csv;
        // A refusal hands back no rows, not even those before the refused line.
        EXPECT_TRUE(numbers.curve.empty());
    }
}

}  // namespace
}  // namespace tavmeli
