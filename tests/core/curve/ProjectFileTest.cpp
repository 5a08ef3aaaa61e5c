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
using testing::curveTableOf;

Rows rowsOf(const TextGrid& grid) {
    Rows rows;
    for (int r = 1; r < grid.rows(); ++r) {
        rows.emplace_back(grid.textMatrix(r, 0), grid.textMatrix(r, 1));
    }
    return rows;
}

struct ReadCase {
    const char* bytes;
    bool ok;
    Rows rows;
};

TEST(ProjectFileRead, takesTheFirstTwoFieldsOfEveryLine) {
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
    for (const ReadCase& c : cases) {
        TextGrid grid = curveTableOf({});
        EXPECT_EQ(appendProjectFileRows(c.bytes, grid), c.ok) << c.bytes;
        EXPECT_EQ(rowsOf(grid), c.rows) << c.bytes;
    }
}

TEST(ProjectFileWrite, everyCellIsFollowedByACommaAndEveryLineByCrLf) {
    TextGrid grid;
    ResetStorageCurve(grid, CurveReset::New);
    EXPECT_EQ(projectFileText(grid), "0,0,\r\n");
    EXPECT_EQ(projectFileText(curveTableOf({{"100.5", "0"}, {"112", "5000.000"}})),
              "100.5,0,\r\n112,5000.000,\r\n");
    EXPECT_EQ(projectFileText(curveTableOf({})), "");
}

TEST(ProjectFileWrite, cellsWithoutACommaAreWrittenAsTheyStand) {
    // Quotes inside a cell, or a lone one in front, read back unchanged without quoting.
    EXPECT_EQ(projectFileText(curveTableOf({{"a\"b", "\"5"}, {"", "x\"\""}})),
              "a\"b,\"5,\r\n,x\"\",\r\n");
}

TEST(ProjectFileWrite, cellsThatWouldNotReadBackAreQuoted) {
    EXPECT_EQ(projectFileText(curveTableOf({{"12,5", "1.000,25"}})), "\"12,5\",\"1.000,25\",\r\n");
    EXPECT_EQ(projectFileText(curveTableOf({{"\"7\"", "0"}})), "\"\"\"7\"\"\",0,\r\n");
}

TEST(ProjectFileRoundTrip, savedCellsReadBackIdentically) {
    const Rows rows = {
        {"12,5", "1.000,25"}, {"\"", "\"\""},  {"\"a,b\"", ","},    {"", ""},
        {"10.50", "0"},       {"a\"b", "\"x"}, {"\"q\"", "\"q\"x"},
    };
    TextGrid read = curveTableOf({});
    ASSERT_TRUE(appendProjectFileRows(projectFileText(curveTableOf(rows)), read));
    EXPECT_EQ(rowsOf(read), rows);
}

TEST(CurveChartRange, comesFromTheFirstAndLastPointsOnly) {
    CurveChartData data;
    ASSERT_TRUE(RebuildCurveChartData(
        curveTableOf({{"100.5", "0"}, {"200", "9999"}, {"112", "5000"}}), data));
    const auto range = curveChartRangeFromData(data, NumberSeparators::point());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->xMinimum, 0);
    EXPECT_EQ(range->xMaximum, 5000);
    EXPECT_EQ(range->yMinimum, 100.5);
    EXPECT_EQ(range->yMaximum, 112);
}

TEST(CurveChartRange, failsWhenAnEndIsNotANumber) {
    const Rows middleText = {{"1", "0"}, {"x", "y"}, {"3", "9"}};
    const Rows cases[] = {{{"a", "0"}, {"3", "9"}}, {{"1", "0"}, {"3", "9 m3"}}, {{"1,5", "0"}}};
    CurveChartData data;
    ASSERT_TRUE(RebuildCurveChartData(curveTableOf(middleText), data));
    EXPECT_TRUE(curveChartRangeFromData(data, NumberSeparators::point()));
    for (const Rows& rows : cases) {
        ASSERT_TRUE(RebuildCurveChartData(curveTableOf(rows), data));
        EXPECT_FALSE(curveChartRangeFromData(data, NumberSeparators::point()));
    }
    EXPECT_FALSE(curveChartRangeFromData(CurveChartData{}, NumberSeparators::point()));
}

}  // namespace
}  // namespace tavmeli
