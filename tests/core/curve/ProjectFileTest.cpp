/*
 * Checks that the cell texts of a storage curve survive being written as comma-separated lines and
 * read back, and that a chart range is taken from the curve's end points. Rows are compared as
 * text pairs, so "10.50" must come back as "10.50" and not as 10.5. The reader appends to a curve
 * that the test has created empty, and the writer takes a curve built from a row list. The
 * round-trip tests pass the writer's output straight to the reader, so both must agree on quoting.
 */
#include "curve/ProjectFile.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "curve/CurveAxisRange.h"
#include "curve/StorageCurve.h"
#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using Rows = testing::CurveRows;
using testing::curveOf;

Rows rowsOf(const StorageCurve& curve) {
    Rows rows;
    for (const CurveRowView row : curve) {
        rows.emplace_back(row.elevation, row.volume);
    }
    return rows;
}

struct ReadCase {
    const char* bytes;
    bool ok;
    Rows rows;
};

TEST(ProjectFileRead, takesTheFirstTwoFieldsOfEveryLine) {
    // The fourth case has an unclosed quote in a field past the second. It must not swallow the
    // line end, so 4,5 still arrives as a row of its own. A missing line end after the last row is
    // no error, and neither is empty input.
    const ReadCase cases[] = {
        {"12.5,100,\r\n", true, {{"12.5", "100"}}},
        {"12.5,100\r\n", true, {{"12.5", "100"}}},
        {"1,2,3,\r\n", true, {{"1", "2"}}},
        {"1,2,\"x,y\",\"a,3\r\n4,5,\r\n", true, {{"1", "2"}, {"4", "5"}}},
        {"10.50,0,\r\n20,1e3,\r\n", true, {{"10.50", "0"}, {"20", "1e3"}}},
        {"1,2,", true, {{"1", "2"}}},
        {"1,2,\n3,4,\n", true, {{"1", "2"}, {"3", "4"}}},
        {"7,,\r\n", true, {{"7", ""}}},
        {" a , b ,\r\n", true, {{" a ", " b "}}},
        {"", true, {}},
        // An empty line or a line without a comma fails; the rows before it stay.
        {"1,2,\r\n3,4,\r\n\r\n", false, {{"1", "2"}, {"3", "4"}}},
        {"1,2,\r\n345\r\n6,7,\r\n", false, {{"1", "2"}}},
        {"\r\n1,2,\r\n", false, {}},
        {"12.5", false, {}},
    };
    // Rows are compared after a failed read too: with "1,2,", "345", "6,7," the row 1,2 is kept,
    // and 6,7 after the bad line is not read.
    for (const ReadCase& c : cases) {
        StorageCurve curve;
        EXPECT_EQ(appendProjectFileRows(c.bytes, curve), c.ok) << c.bytes;
        EXPECT_EQ(rowsOf(curve), c.rows) << c.bytes;
    }
}

TEST(ProjectFileWrite, everyCellIsFollowedByACommaAndEveryLineByCrLf) {
    EXPECT_EQ(projectFileText(StorageCurve::startingAtZero()), "0,0,\r\n");
    EXPECT_EQ(projectFileText(curveOf({{"100.5", "0"}, {"112", "5000.000"}})),
              "100.5,0,\r\n112,5000.000,\r\n");
    // A curve without rows gives empty text, which the reader accepts as no rows.
    EXPECT_EQ(projectFileText(curveOf({})), "");
}

TEST(ProjectFileWrite, cellsWithoutACommaAreWrittenAsTheyStand) {
    // Quotes inside a cell read back unchanged without quoting; a cell that begins with a quote
    // is quoted, since it could pair with a quote later in its line.
    EXPECT_EQ(projectFileText(curveOf({{"a\"b", "\"5"}, {"", "x\"\""}})),
              "a\"b,\"\"\"5\",\r\n,x\"\",\r\n");
}

TEST(ProjectFileWrite, cellsThatWouldNotReadBackAreQuoted) {
    EXPECT_EQ(projectFileText(curveOf({{"12,5", "1.000,25"}})), "\"12,5\",\"1.000,25\",\r\n");
    // Inner quotes are doubled and the cell is then wrapped, so "7" with its own quotes becomes
    // three quotes, 7, three quotes.
    EXPECT_EQ(projectFileText(curveOf({{"\"7\"", "0"}})), "\"\"\"7\"\"\",0,\r\n");
}

TEST(ProjectFileRoundTrip, savedCellsReadBackIdentically) {
    const Rows rows = {
        {"12,5", "1.000,25"}, {"\"", "\"\""},  {"\"a,b\"", ","},    {"", ""},
        {"10.50", "0"},       {"a\"b", "\"x"}, {"\"q\"", "\"q\"x"},
    };
    StorageCurve read;
    ASSERT_TRUE(appendProjectFileRows(projectFileText(curveOf(rows)), read));
    EXPECT_EQ(rowsOf(read), rows);
}

TEST(ProjectFileRoundTrip, aFirstCellBeginningWithAByteOrderMarkKeepsIt) {
    // The text begins with the three mark bytes, which the reader must keep as cell content. The
    // second literal is split before "1" because a hex escape takes in as many hex digits as
    // follow it.
    const Rows rows = {{"\xEF\xBB\xBF", "\xEC"},
                       {"\xEF\xBB\xBF"
                        "1",
                        "2"}};
    StorageCurve read;
    ASSERT_TRUE(appendProjectFileRows(projectFileText(curveOf(rows)), read));
    EXPECT_EQ(rowsOf(read), rows);
}

TEST(CurveChartRange, comesFromTheFirstAndLastPointsOnly) {
    // The middle row exceeds both ends, 200 against 112 and 9999 against 5000, yet leaves the
    // range alone. Volumes go on the x axis and elevations on the y axis.
    const StorageCurve curve = curveOf({{"100.5", "0"}, {"200", "9999"}, {"112", "5000"}});
    const auto range = curveChartRangeFromData(curve, NumberSeparators::point());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->xMinimum, 0);
    EXPECT_EQ(range->xMaximum, 5000);
    EXPECT_EQ(range->yMinimum, 100.5);
    EXPECT_EQ(range->yMaximum, 112);
}

TEST(CurveChartRange, failsWhenAnEndIsNotANumber) {
    const Rows middleText = {{"1", "0"}, {"x", "y"}, {"3", "9"}};
    // With a point as decimal separator "1,5" is no number, and as the only row it is both ends at
    // once.
    const Rows cases[] = {{{"a", "0"}, {"3", "9"}}, {{"1", "0"}, {"3", "9 m3"}}, {{"1,5", "0"}}};
    EXPECT_TRUE(curveChartRangeFromData(curveOf(middleText), NumberSeparators::point()));
    for (const Rows& rows : cases) {
        EXPECT_FALSE(curveChartRangeFromData(curveOf(rows), NumberSeparators::point()));
    }
    EXPECT_FALSE(curveChartRangeFromData(StorageCurve{}, NumberSeparators::point()));
}

}  // namespace
}  // namespace tavmeli
