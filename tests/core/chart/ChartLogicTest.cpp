/*
 * Checks the arithmetic behind a chart: axisDisplay turns a first and a last value into ordered
 * bounds plus a reversed flag, and decimateForColumns thins a line to a few points per column
 * without changing the range drawn there. The decimation tests feed it wave, whose x is the row
 * index, so positions and columns can be computed directly from x.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/ChartAxes.h"
#include "chart/ChartDecimation.h"

namespace tavmeli {
namespace {

TEST(AxisDisplay, showsRisingRangesAsTheyAre) {
    EXPECT_EQ(axisDisplay(100.5, 112), (AxisDisplay{100.5, 112, false}));
    EXPECT_EQ(axisDisplay(-20, 0), (AxisDisplay{-20, 0, false}));
}

TEST(AxisDisplay, fallingRangeIsReversedSoTheFirstRowStaysAtTheOrigin) {
    EXPECT_EQ(axisDisplay(5000, 0), (AxisDisplay{0, 5000, true}));
}

TEST(AxisDisplay, equalBoundsAreWidenedAroundTheValue) {
    // The widening is 1 % of the magnitude on each side: 500 gives 5 and -300 gives 3. Zero would
    // give no width at all, so it gets 1.
    EXPECT_EQ(axisDisplay(0, 0), (AxisDisplay{-1, 1, false}));
    EXPECT_EQ(axisDisplay(500, 500), (AxisDisplay{495, 505, false}));
    EXPECT_EQ(axisDisplay(-300, -300), (AxisDisplay{-303, -297, false}));
}

std::vector<ChartPoint> wave(std::size_t n) {
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        // One sine period spans about 44 points, and the slow rise of 0.01 per point makes
        // successive peaks differ, so a column's extremes seldom sit at its ends.
        points.push_back({x, std::sin(x / 7.0) * 100.0 + x * 0.01});
    }
    return points;
}

TEST(Decimation, keepsShortLinesUnchanged) {
    const std::vector<ChartPoint> points = wave(40);
    EXPECT_EQ(decimateForColumns(points, 0, 39, 10), points);
}

TEST(Decimation, keepsEndsAndEachColumnsExtremes) {
    const std::vector<ChartPoint> points = wave(100000);
    const int columns = 250;
    const std::vector<ChartPoint> kept = decimateForColumns(points, 0, 99999, columns);
    // At most four points per column: 251 * 4 = 1004 of the 100000.
    ASSERT_LE(kept.size(), static_cast<std::size_t>(columns + 1) * 4);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
    // Every column shows the same lowest and highest value as the whole line had there.
    const double scale = columns / 99999.0;
    // The extra slot is for x = 99999, which can scale to column 250. The start values lie far
    // outside the wave, so a column that lost all its points would differ from the full line.
    std::vector<double> low(columns + 1, 1e300), high(columns + 1, -1e300);
    std::vector<double> keptLow = low, keptHigh = high;
    for (const ChartPoint& p : points) {
        const auto c = static_cast<std::size_t>(p.x * scale);
        low[c] = std::min(low[c], p.y);
        high[c] = std::max(high[c], p.y);
    }
    for (const ChartPoint& p : kept) {
        const auto c = static_cast<std::size_t>(p.x * scale);
        keptLow[c] = std::min(keptLow[c], p.y);
        keptHigh[c] = std::max(keptHigh[c], p.y);
    }
    EXPECT_EQ(keptLow, low);
    EXPECT_EQ(keptHigh, high);
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_LT(kept[i - 1].x, kept[i].x);  // in the line's order
    }
}

TEST(Decimation, pointsOutsideTheAxisAreKeptAsEdgeRuns) {
    std::vector<ChartPoint> points = wave(10000);
    const std::vector<ChartPoint> kept = decimateForColumns(points, 2000, 3000, 10);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
    // Twelve groups of four, 48 points, leave room for two groups beyond the ten columns, although
    // 9000 points lie outside the axis.
    EXPECT_LE(kept.size(), 12u * 4u);
}

}  // namespace
}  // namespace tavmeli
