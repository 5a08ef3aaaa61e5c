#include "curve/StorageCurve.h"

#include <gtest/gtest.h>

namespace tavmeli {
namespace {

std::vector<std::string> rowTexts(const TextGrid& grid) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.rows(); ++r) {
        texts.push_back(grid.textMatrix(r, 0) + "|" + grid.textMatrix(r, 1));
    }
    return texts;
}

TEST(StorageCurve, ResetVariants) {
    const struct {
        CurveReset variant;
        std::vector<std::string> rows;
    } cases[] = {
        {CurveReset::Load, {"Elevation|Cumulative Volume", "|"}},
        {CurveReset::New, {"Elevation|Cumulative Volume", "0|0"}},
        {CurveReset::Open, {"Elevation|Cumulative Volume"}},
    };
    for (const auto& c : cases) {
        TextGrid grid;
        if (c.variant != CurveReset::Load) {
            grid.setCols(3);
            grid.setRows(4);
            grid.setFixedCols(1);
            grid.setTextMatrix(1, 1, "old");
            grid.setTextMatrix(3, 2, "old");
        }
        ResetStorageCurve(grid, c.variant);
        EXPECT_EQ(grid.cols(), 2);
        EXPECT_EQ(grid.fixedCols(), 0);
        EXPECT_EQ(grid.fixedRows(), 1);
        EXPECT_EQ(rowTexts(grid), c.rows);
        EXPECT_EQ(grid.colWidth(0), 1458);
        EXPECT_EQ(grid.colWidth(1), 2758);
    }
}

TEST(StorageCurve, ColumnWidthsRoundHalvesToEven) {
    TextGrid grid;
    ResetStorageCurve(grid, CurveReset::New, 5401);  // 1450.5 and 2750.5
    EXPECT_EQ(grid.colWidth(0), 1450);
    EXPECT_EQ(grid.colWidth(1), 2750);
    ResetStorageCurve(grid, CurveReset::New, 5403);  // 1451.5 and 2751.5
    EXPECT_EQ(grid.colWidth(0), 1452);
    EXPECT_EQ(grid.colWidth(1), 2752);
}

TEST(StorageCurve, RebuildMirrorsTheTableInReverseColumnOrder) {
    TextGrid grid;
    ResetStorageCurve(grid, CurveReset::Open);
    grid.addItem("10.50\t0");
    grid.addItem("11\t300.25");
    CurveChartData data;
    ASSERT_TRUE(RebuildCurveChartData(grid, data));
    EXPECT_TRUE(data.dimensioned);
    EXPECT_EQ(data.volumes, (std::vector<std::string>{"0", "300.25"}));
    EXPECT_EQ(data.elevations, (std::vector<std::string>{"10.50", "11"}));
}

TEST(StorageCurve, RebuildWithoutDataRowsFailsAndKeepsThePreviousData) {
    TextGrid grid;
    ResetStorageCurve(grid, CurveReset::New);
    CurveChartData data;
    ASSERT_TRUE(RebuildCurveChartData(grid, data));
    EXPECT_EQ(data.volumes, (std::vector<std::string>{"0"}));
    EXPECT_EQ(data.elevations, (std::vector<std::string>{"0"}));

    ResetStorageCurve(grid, CurveReset::Open);
    EXPECT_FALSE(RebuildCurveChartData(grid, data));
    EXPECT_EQ(data.volumes, (std::vector<std::string>{"0"}));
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
    EXPECT_NE(StorageCurve().revision(), StorageCurve().revision());
}

}  // namespace
}  // namespace tavmeli
