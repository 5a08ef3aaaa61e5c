/*
 * Checks the rules a storage curve must meet: elevations rise strictly, volumes never fall, and
 * each cell is a number in the given format. The helper problemLines builds a curve from rows,
 * runs checkCurve and turns each problem into its message, so the tests compare row numbers,
 * wording and order together.
 */
#include "curve/CurveCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CurveTable.h"

namespace tavmeli {
namespace {

using testing::curveOf;

std::vector<std::string> problemLines(const testing::CurveRows& rows,
                                      const NumberSeparators& format = NumberSeparators::point()) {
    std::vector<std::string> lines;
    for (const CurveProblem& problem : checkCurve(curveOf(rows), format)) {
        lines.push_back(describeCurveProblem(problem));
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(CurveCheck, aSoundCurveHasNoProblem) {
    // The repeated volume 8653.1 is accepted; a repeated elevation would not be.
    EXPECT_EQ(problemLines({{"0.00", "0.0"}, {"0.50", "8653.1"}, {"1.00", "8653.1"}}), Lines{});
    EXPECT_EQ(problemLines({{"0,5", "1.000,5"}, {"1,5", "2.000"}}, NumberSeparators::comma()),
              Lines{});
    EXPECT_EQ(problemLines({}), Lines{});
}

TEST(CurveCheck, namesTheRowsOfAFallingCurve) {
    // Each row is compared with the one just before it, even if that one was itself reported: row
    // 6 is measured against row 5.
    EXPECT_EQ(problemLines(
                  {{"1", "0"}, {"2", "10"}, {"3", "5"}, {"4", "20"}, {"4", "30"}, {"3.5", "40"}}),
              (Lines{
                  "row 3: the volume 5 falls below 10 in row 2",
                  "row 5: the elevation 4 does not rise above 4 in row 4",
                  "row 6: the elevation 3.5 does not rise above 4 in row 5",
              }));
}

TEST(CurveCheck, namesTextCellsOnceAndComparesAcrossThem) {
    // Each column skips its own text cells: in row 4 the elevation is compared with row 3, but the
    // volume with row 2, because row 3 has no numeric volume.
    EXPECT_EQ(problemLines({{"1", "0"}, {"two", "10"}, {"3", ""}, {"2.5", "5"}}),
              (Lines{
                  "row 2: the elevation \"two\" is not a number",
                  "row 3: the volume \"\" is not a number",
                  "row 4: the elevation 2.5 does not rise above 3 in row 3",
                  "row 4: the volume 5 falls below 10 in row 2",
              }));
}

TEST(CurveCheck, shortensLongCells) {
    const std::string longText(1000, 'x');
    const Lines lines = problemLines({{"1", longText}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines.front().size(), 100u);
}

}  // namespace
}  // namespace tavmeli
