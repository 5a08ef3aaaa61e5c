#include "curve/StorageCurve.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <thread>
#include <vector>

#include "curve/CurveAxisRange.h"
#include "curve/CurveTableColumns.h"

namespace tavmeli {
namespace {

TEST(StorageCurve, NewCurvesHaveTheProjectHeadings) {
    EXPECT_EQ(StorageCurve().headings(), (CurveHeadings{"Elevation", "Cumulative Volume"}));
    StorageCurve curve = StorageCurve::startingAtZero();
    EXPECT_EQ(curve.headings(), (CurveHeadings{"Elevation", "Cumulative Volume"}));
    // Revisions are only compared for being the same or different, so no test relies on them
    // counting upwards.
    const std::uint64_t before = curve.revision();
    curve.setHeadings({"Water Depth", "Cummulative Volume"});
    EXPECT_EQ(curve.headings().elevation, "Water Depth");
    EXPECT_NE(curve.revision(), before);
}

TEST(CurveTableColumns, WidthsFromTheTableWidth) {
    // Going by the exact values noted in the next test, each width grows by half of the table
    // width. 5415 is 14 more than 5401, which gives 1457.5 and 2757.5, and these go to the even
    // 1458 and 2758.
    EXPECT_EQ(curveColumnWidths(5415), (std::array<int, 2>{1458, 2758}));
}

TEST(CurveTableColumns, ColumnWidthsRoundHalvesToEven) {
    // Here the even neighbour lies below and in the next line above. Rounding halves up would fail
    // the first check and cutting the fraction off would fail the second.
    EXPECT_EQ(curveColumnWidths(5401), (std::array<int, 2>{1450, 2750}));  // 1450.5 and 2750.5
    EXPECT_EQ(curveColumnWidths(5403), (std::array<int, 2>{1452, 2752}));  // 1451.5 and 2751.5
}

TEST(CurveEnds, AreTheFirstAndLastRowsTexts) {
    StorageCurve curve;
    EXPECT_FALSE(curveEndsOf(curve));
    curve.append("10.50", "0");
    curve.append("11", "300.25");
    const std::optional<CurveEnds> ends = curveEndsOf(curve);
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->first, (CurveRow{"10.50", "0"}));
    EXPECT_EQ(ends->last, (CurveRow{"11", "300.25"}));
    // A curve with a single row has that row as both its first and its last end.
    EXPECT_EQ(curveEndsOf(StorageCurve::startingAtZero()), (CurveEnds{{"0", "0"}, {"0", "0"}}));
}

TEST(StorageCurve, RowsKeepTheirTextsAndEveryChangeGivesANewRevision) {
    StorageCurve curve = StorageCurve::startingAtZero();
    ASSERT_EQ(curve.size(), 1U);
    EXPECT_EQ(curve.front(), (CurveRow{"0", "0"}));

    const StorageCurve copy = curve;
    EXPECT_EQ(copy.revision(), curve.revision());
    const std::uint64_t before = curve.revision();
    curve.append("10.50", "1.000,25");
    EXPECT_NE(curve.revision(), before);
    EXPECT_EQ(copy.revision(), before);
    EXPECT_EQ(curve.back(), (CurveRow{"10.50", "1.000,25"}));

    const std::uint64_t appended = curve.revision();
    curve.clear();
    EXPECT_TRUE(curve.empty());
    EXPECT_NE(curve.revision(), appended);
    // Two new curves are equally empty but differ in revision, so a revision stands for one state
    // of one curve and its copies, not for equal contents.
    EXPECT_NE(StorageCurve().revision(), StorageCurve().revision());
}

// Copies and moves: a copy keeps its rows and revision when the source changes, and the
// source keeps its own when the copy changes; a curve moved from is empty with a new revision.
TEST(StorageCurve, CopiesAndMovesKeepTheirOwnRows) {
    StorageCurve source;
    source.append("1", "10");
    source.append("2", "20");
    const StorageCurve copy = source;
    EXPECT_EQ(copy.revision(), source.revision());
    source.append("3", "30");
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(source.size(), 3u);
    EXPECT_NE(copy.revision(), source.revision());

    // This copy is changed while the one it came from stays as it is, the opposite direction to
    // the check above.
    StorageCurve second = copy;
    second.clear();
    second.append("9", "90");
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1], (CurveRow{"2", "20"}));
    EXPECT_EQ(second.front(), (CurveRow{"9", "90"}));

    const std::uint64_t before = source.revision();
    StorageCurve moved = std::move(source);
    EXPECT_EQ(moved.revision(), before);
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): what a move leaves
    // The emptied source must not keep the revision that now goes with the three moved rows, or
    // the two curves would pass for the same state.
    EXPECT_NE(source.revision(), before);
    // A curve that was moved from can be filled again, without touching the rows it gave away.
    source.append("4", "40");
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(source.size(), 1u);
}

// Rows appended together are the rows appended one by one: a change with a new revision that
// drops kept numbers, and never seen by a copy that shares the rows.
TEST(StorageCurve, RowsAppendedTogetherAreOneChange) {
    const std::vector<CurveRowView> rows{{"1", "10"}, {"", ""}, {"2,5", "\"x\""}, {"3", "30"}};
    StorageCurve oneByOne;
    for (const CurveRowView row : rows) {
        oneByOne.append(row.elevation, row.volume);
    }
    StorageCurve curve;
    curve.append("0", "0");
    // One pair of numbers for the one row, kept for the point separator.
    curve.keepNumbers(NumberSeparators::point(), {{0.0, 0.0}});
    const StorageCurve copy = curve;
    const std::uint64_t before = curve.revision();
    // Appending no rows is no change, so the revision stays.
    curve.appendRows(std::span(rows).first(0));
    EXPECT_EQ(curve.revision(), before);
    curve.appendRows(rows);
    EXPECT_NE(curve.revision(), before);
    // The kept pair covers one row, while the curve now has five, so it must no longer be handed
    // out.
    EXPECT_EQ(curve.numbers(NumberSeparators::point()), nullptr);
    ASSERT_EQ(curve.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row "0", "0" was there first, so the appended rows start at index 1.
        EXPECT_EQ(curve[i + 1], oneByOne[i]);
    }
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_NE(copy.numbers(NumberSeparators::point()), nullptr);
}

// A curve of rows "i" | "i.5", for i from 0.
StorageCurve countingCurve(std::size_t rows) {
    StorageCurve curve;
    curve.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        curve.append(std::to_string(i), std::to_string(i) + ".5");
    }
    return curve;
}

// Whether the curve holds countingCurve's rows and no more.
bool holdsCountingRows(const StorageCurve& curve, std::size_t rows) {
    if (curve.size() != rows) {
        return false;
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string elevation = std::to_string(i);
        if (curve[i].elevation != elevation || curve[i].volume != elevation + ".5") {
            return false;
        }
    }
    return true;
}

// A copy read on another thread keeps its rows and numbers while the source goes on changing,
// whether the rows were still being built or already shared when it was made.
TEST(StorageCurve, CopyReadOnAnotherThreadKeepsItsRowsWhileTheSourceChanges) {
    constexpr std::size_t kRows = 20'000;
    const NumberSeparators format = NumberSeparators::point();
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared rows" : "rows being built");
        StorageCurve source = countingCurve(kRows);
        source.keepNumbers(format, std::vector<CurveRowNumbers>(kRows, {1.0, 2.0}));
        if (shared) {
            source.shareRows();
        }
        const StorageCurve copy = source;
        bool copyIntact = false;
        std::thread reader([&copy, &copyIntact, &format] {
            copyIntact = true;
            for (int pass = 0; pass < 20; ++pass) {
                const std::vector<CurveRowNumbers>* numbers = copy.numbers(format);
                copyIntact = copyIntact && holdsCountingRows(copy, kRows) && numbers != nullptr &&
                             numbers->size() == kRows && (*numbers)[kRows - 1].volume == 2.0;
            }
        });
        for (int change = 0; change < 200; ++change) {
            source.append("x", "y");
            source.keepNumbers(format, std::vector<CurveRowNumbers>(source.size()));
            if (change % 50 == 49) {
                source.clear();
                source.shareRows();
            }
        }
        reader.join();
        EXPECT_TRUE(copyIntact);
    }
}

// Shared rows are read in place by every copy, and the first change after works on rows of its
// own; sharing them is no change.
TEST(StorageCurve, SharedRowsAreReadInPlaceByCopies) {
    StorageCurve curve = countingCurve(3);
    const StorageCurve copyWhileBuilt = curve;
    EXPECT_NE(copyWhileBuilt[1].elevation.data(), curve[1].elevation.data());
    const std::uint64_t before = curve.revision();
    curve.shareRows();
    EXPECT_EQ(curve.revision(), before);
    const StorageCurve copy = curve;
    EXPECT_EQ(copy[1].elevation.data(), curve[1].elevation.data());
    curve.append("3", "3.5");
    EXPECT_NE(copy[1].elevation.data(), curve[1].elevation.data());
    EXPECT_TRUE(holdsCountingRows(copy, 3));
    EXPECT_TRUE(holdsCountingRows(curve, 4));
}

// Numbers handed out shared stay readable after the curve drops them or goes away.
TEST(StorageCurve, SharedNumbersOutliveTheCurve) {
    const NumberSeparators format = NumberSeparators::point();
    std::shared_ptr<const std::vector<CurveRowNumbers>> numbers;
    {
        StorageCurve curve = countingCurve(2);
        EXPECT_EQ(curve.sharedNumbers(format), nullptr);
        curve.keepNumbers(format, {{0.0, 0.5}, {1.0, 1.5}});
        numbers = curve.sharedNumbers(format);
        EXPECT_EQ(curve.sharedNumbers(NumberSeparators::comma()), nullptr);
        curve.append("2", "2.5");
        EXPECT_EQ(curve.sharedNumbers(format), nullptr);
    }
    ASSERT_NE(numbers, nullptr);
    ASSERT_EQ(numbers->size(), 2u);
    EXPECT_EQ((*numbers)[1].volume, 1.5);
}

}  // namespace
}  // namespace tavmeli
