/*
 * Checks how report lines are cut into depth slices at two column ends, and how a text becomes a
 * list of them. Column 1 gives the two depths, column 2 the cut volume and the rest of the line
 * the fill. A successful build ends with a closing slice that starts at the last end depth, so a
 * curve can close there. The same build into a compact list must agree with the plain one.
 */
#include <gtest/gtest.h>

#include "import/DepthSlicer.h"

namespace tavmeli {
namespace {

DepthSlice slice(std::string initial, std::string end, std::string cut, std::string fill) {
    // The aggregate holds the fill before the cut, so the last two arguments change places.
    return {std::move(initial), std::move(end), std::move(fill), std::move(cut)};
}

struct CutCase {
    const char* line;
    int c1;
    int c2;
    DepthSlice expected;
};

class CutLine : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutLine, givesTheFourTexts) {
    const CutCase& c = GetParam();
    const std::optional<DepthSlice> cut = cutReportLine(c.line, c.c1, c.c2);
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, c.expected);
}

// The depths are the first and last words of column 1, whatever stands between, so "1 2 3 4" gives
// 1 and 4 and ">13.0" keeps its sign. Spaces are trimmed from a volume but tabs stay. A line that
// ends before a column leaves that volume empty.
INSTANTIATE_TEST_SUITE_P(Lines, CutLine,
                         ::testing::Values(
                             // 2500.5 at characters 19 to 24, 0.0 at 31 to 33.
                             CutCase{"100.0 > 101.0     2500.5      0.0", 15, 27,
                                     slice("100.0", "101.0", "2500.5", "0.0")},
                             CutCase{"12.5 >13.0   40.1", 11, 20,
                                     slice("12.5", ">13.0", "40.1", "")},
                             CutCase{"1 2 3 4    9", 8, 12, slice("1", "4", "9", "")},
                             CutCase{"1 > 2", 15, 27, slice("1", "2", "", "")},
                             CutCase{"1 > 2  \t5\t  ", 5, 12, slice("1", "2", "\t5\t", "")}));

TEST(CutLine, refusesColumnOneWithoutSpace) {
    // Column 1 must hold two words parted by a space. Here it is "100.0>101.0", then blanks alone,
    // then nothing.
    EXPECT_FALSE(cutReportLine("100.0>101.0  5", 11, 14));
    EXPECT_FALSE(cutReportLine("   100.0 > 101.0", 3, 14));
    EXPECT_FALSE(cutReportLine("100.0 > 101.0", 0, 14));
}

TEST(BuildSlices, oneLineGivesItsSliceAndTheClosingOne) {
    std::vector<DepthSlice> slices;
    EXPECT_EQ(buildDepthSlices("100.0 > 101.0     2500.5      0.0\r\n", {15, 27}, slices),
              SliceBuild::Built);
    EXPECT_EQ(slices, (std::vector<DepthSlice>{slice("100.0", "101.0", "2500.5", "0.0"),
                                               slice("101.0", "", "", "")}));
}

TEST(BuildSlices, textWithoutLinesGivesOneEmptySlice) {
    std::vector<DepthSlice> slices;
    // Text after the last line end is not a line, so "1 > 2   3" counts for nothing and just the
    // empty closing slice remains.
    for (const char* text : {"", "1 > 2   3"}) {
        EXPECT_EQ(buildDepthSlices(text, {15, 27}, slices), SliceBuild::Built);
        EXPECT_EQ(slices, (std::vector<DepthSlice>{DepthSlice{}}));
    }
}

TEST(BuildSlices, failuresLeaveNoSlices) {
    std::vector<DepthSlice> slices(5);
    // Equal column ends are refused as well: the second must lie beyond the first.
    EXPECT_EQ(buildDepthSlices("1 > 2\r\n", {27, 27}, slices), SliceBuild::ColumnsOutOfOrder);
    EXPECT_EQ(slices.size(), 0u);
    EXPECT_EQ(buildDepthSlices("1 > 2\r\n", {28, 27}, slices), SliceBuild::ColumnsOutOfOrder);
    // The first line cuts well, yet its slice is dropped when "bad" fails.
    EXPECT_EQ(buildDepthSlices("1 > 2   5\r\nbad\r\n", {5, 10}, slices), SliceBuild::LineNotCut);
    EXPECT_EQ(slices.size(), 0u);
}

TEST(BuildSlices, noLimitOnTheNumberOfLines) {
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        text += std::to_string(i) + " > " + std::to_string(i + 1) + "   1.5\r\n";
    }
    std::vector<DepthSlice> slices;
    ASSERT_EQ(buildDepthSlices(text, {15, 27}, slices), SliceBuild::Built);
    ASSERT_EQ(slices.size(), 40001u);
    EXPECT_EQ(slices.back().initialDepth, "40000");
}

// The compact list holds what the list of separate slices holds, for texts that build and texts
// that fail (a failed build leaves the list empty, whatever it held).
TEST(BuildSlices, theCompactListHoldsTheSameSlices) {
    struct Case {
        const char* text;
        ColumnEnds columns;
    };
    const Case cases[] = {
        {"100.0 > 101.0     2500.5      0.0\r\n12.5 >13.0   40.1\r\n", {15, 27}},
        {"1 > 2  \t5\t  \r\n1 2 3 4    9\r\nrest without line end", {5, 12}},
        {"", {15, 27}},
        {"1 > 2   5\r\n\r\n", {5, 10}},
        {"1 > 2\r\n", {27, 27}},
    };
    for (const Case& c : cases) {
        std::vector<DepthSlice> separate;
        // Starts with an old entry, so a build that appended or left the list alone would be
        // noticed.
        DepthSliceList compact = DepthSliceList::of({slice("old", "", "", "")});
        const SliceBuild built = buildDepthSlices(c.text, c.columns, separate);
        EXPECT_EQ(buildDepthSlices(c.text, c.columns, compact), built) << c.text;
        EXPECT_EQ(compact.toSlices(), separate) << c.text;
        // Converting to the compact form and back must lose nothing, the empty list of a failed
        // build included.
        EXPECT_EQ(DepthSliceList::of(separate).toSlices(), separate) << c.text;
        for (std::size_t k = 0; k < compact.size(); ++k) {
            EXPECT_EQ(compact[k].cutVolume, separate[k].cutVolume) << c.text;
            EXPECT_EQ(compact[k].fillVolume, separate[k].fillVolume) << c.text;
        }
    }
}

}  // namespace
}  // namespace tavmeli
