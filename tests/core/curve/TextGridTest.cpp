/*
 * Exercises a table of text cells: resizing, fixed rows and columns, adding rows, clearing, and
 * telling a listener about changes. Positions are given as row, then column, both counted from
 * zero. The tests set the columns before they add rows, because texts beyond the column count are
 * dropped.
 */
#include "curve/TextGrid.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

TEST(TextGrid, ResizingKeepsTheCellsThatRemain) {
    TextGrid grid;
    grid.setCols(2);
    grid.setRows(3);
    grid.setTextMatrix(1, 0, "a");
    grid.setTextMatrix(2, 1, "b");
    // Another column must not shift cells already set. In a flat row-by-row layout, cell (1, 0)
    // would move from index 2 to index 3.
    grid.setCols(3);
    EXPECT_EQ(grid.textMatrix(1, 0), "a");
    EXPECT_EQ(grid.textMatrix(2, 1), "b");
    EXPECT_EQ(grid.textMatrix(2, 2), "");
    grid.setRows(2);
    EXPECT_EQ(grid.textMatrix(1, 0), "a");
    EXPECT_EQ(grid.textMatrix(2, 1), "") << "a removed row reads as empty";
    // Bringing the row back shows that its text was really discarded and not just out of reach.
    grid.setRows(3);
    EXPECT_EQ(grid.textMatrix(2, 1), "") << "a row added again starts empty";
}

TEST(TextGrid, FixedRowsAndColsAreClampedToTheTable) {
    TextGrid grid;
    grid.setCols(2);
    grid.setRows(1);
    grid.setFixedRows(3);
    grid.setFixedCols(5);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 2);
    // Shrinking the table lowers the fixed count too, so the limit holds after the setter has
    // returned.
    grid.setRows(0);
    EXPECT_EQ(grid.fixedRows(), 0);
}

TEST(TextGrid, AddItemSplitsAtTabsAndKeepsTextsUnchanged) {
    TextGrid grid;
    grid.setCols(2);
    grid.setRows(1);
    // The grid starts with one row, so the first added row has index 1 and four additions make
    // five rows.
    grid.addItem("10.50\t 300 ");
    grid.addItem("only");
    grid.addItem("1\t2\t3");
    grid.addRow("x", "y");
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(1, 0), "10.50");
    EXPECT_EQ(grid.textMatrix(1, 1), " 300 ");
    EXPECT_EQ(grid.textMatrix(2, 0), "only");
    EXPECT_EQ(grid.textMatrix(2, 1), "");
    EXPECT_EQ(grid.textMatrix(3, 1), "2") << "cells beyond Cols are dropped";
    EXPECT_EQ(grid.textMatrix(4, 0), "x");
    EXPECT_EQ(grid.textMatrix(4, 1), "y");
}

TEST(TextGrid, ClearEmptiesCellsKeepingTheShapeAndOutOfRangeIsHarmless) {
    TextGrid grid;
    grid.setCols(2);
    grid.setRows(2);
    grid.setColWidth(1, 999);
    grid.setTextMatrix(1, 1, "v");
    // Writes outside the table are ignored and do not make it grow, as the row and column counts
    // below show.
    grid.setTextMatrix(5, 5, "ignored");
    grid.setTextMatrix(-1, 0, "ignored");
    grid.clear();
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.colWidth(1), 999);
    EXPECT_EQ(grid.textMatrix(1, 1), "");
    EXPECT_EQ(grid.textMatrix(5, 5), "");
    EXPECT_EQ(grid.textMatrix(-1, -1), "");
}

TEST(TextGrid, TellsItsListenerAboutEveryChange) {
    TextGrid grid;
    int changes = 0;
    grid.setChangeListener([&] { ++changes; });
    grid.setCols(2);
    grid.setRows(2);
    grid.setTextMatrix(1, 1, "v");
    grid.addItem("a\tb");
    grid.clear();
    // One notice for each of the five calls after the listener was set; addItem fills two cells
    // but counts once.
    EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace tavmeli
