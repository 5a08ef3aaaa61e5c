/*
 * Checks that readCurveCsv rebuilds a curve from CSV text, both from curveCsvText's output and
 * from looser spreadsheet forms. A reading returns an outcome and a line number and fills the
 * curve passed in; rowsOf turns that curve into plain rows for comparison.
 */
#include "curve/CurveCsvReader.h"

#include <gtest/gtest.h>

#include <string>

#include "curve/CurveCsv.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::CurveRows;

CurveRows rowsOf(const StorageCurve& curve) {
    CurveRows rows;
    for (const CurveRowView row : curve) {
        rows.emplace_back(row.elevation, row.volume);
    }
    return rows;
}

TEST(CurveCsvReader, readsWhatTheWriterWrites) {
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
    // Covers a byte order mark, padded and differently cased header names, CRLF mixed with LF, and
    // blank lines, which yield no rows. The space after the mark also ends the hex escape, which
    // would otherwise swallow the E.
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

}  // namespace
}  // namespace tavmeli
