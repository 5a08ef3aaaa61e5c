/*
 * Tests the twip arithmetic that places the two level bars over a chart and the calibration
 * markers on its grid. The LevelIndicator tests start from one fixed chart, lay a curve, a level
 * and a volume over it, and compare the bars with positions worked out by hand or from shares of
 * the grid. The Calibration tests follow the four bar values from stored offsets to marker
 * positions and back to offsets. Results that need a scale are optional and come back empty when
 * the curve's ends give none.
 */
#include <gtest/gtest.h>

#include "calibration/CalibrationGeometry.h"
#include "query/LevelMarkerGeometry.h"

namespace tavmeli {
namespace {

// A chart at 5640, 360 of 9000 x 7000 twips whose plot rectangle is inset 900 | 600 | 300 | 400.
IndicatorInputs chartInputs() {
    IndicatorInputs in;
    in.chartLeft = 5640;
    in.chartTop = 360;
    in.chartWidth = 9000;
    in.chartHeight = 7000;
    // Vertical plot values count upward from the chart's bottom edge: 6600 is the upper grid edge
    // and 600 the lower one, which lies at 360 + 7000 - 600 = 6760 from above.
    in.plot = {900, 600, 8700, 6600};
    return in;
}

// The two ends of a curve, volumes first: {0, 1000, -20, 0} runs from volume 0 at elevation -20 to
// volume 1000 at elevation 0.
struct Curve {
    double v0, v1, e0, e1;
};

// Works on its own copy of the inputs and leaves the offsets alone, so a test can set them
// afterwards.
IndicatorInputs withCurve(IndicatorInputs in, const Curve& c, double level, double volume) {
    in.firstVolume = c.v0;
    in.lastVolume = c.v1;
    in.firstElevation = c.e0;
    in.lastElevation = c.e1;
    in.level = level;
    in.volume = volume;
    return in;
}

// Level -5 lies a quarter of the way down from 0 to -20, so the horizontal bar sits at 760 + 1500
// = 2260. Volume 800 of 1000 makes it 6240 wide, and the vertical bar drops from its right end to
// the grid's bottom.
TEST(LevelIndicator, workedExampleMeetsTheGridAndTheCurve) {
    const Curve curve{0, 1000, -20, 0};
    // Grid 7800 wide (G) and 6000 high (K); its top edge at 360 + 7000 - 6600 = 760.
    const auto bars = levelIndicatorBars(withCurve(chartInputs(), curve, -5, 800));
    ASSERT_TRUE(bars);
    EXPECT_DOUBLE_EQ(bars->horizontal.left, 6540);
    EXPECT_DOUBLE_EQ(bars->horizontal.top, 760 + 6000 / 4.0);
    EXPECT_DOUBLE_EQ(bars->horizontal.width, 0.8 * 7800);
    EXPECT_DOUBLE_EQ(bars->horizontal.height, 30);
    EXPECT_DOUBLE_EQ(bars->vertical.left, 6540 + 0.8 * 7800);
    EXPECT_DOUBLE_EQ(bars->vertical.top, bars->horizontal.top);
    EXPECT_DOUBLE_EQ(bars->vertical.height, 0.75 * 6000);
    EXPECT_DOUBLE_EQ(bars->vertical.top + bars->vertical.height, 6760);  // grid bottom
    EXPECT_DOUBLE_EQ(bars->vertical.width, 30);

    const auto top = levelIndicatorBars(withCurve(chartInputs(), curve, 0, 1000));
    EXPECT_DOUBLE_EQ(top->horizontal.top, 760);
    EXPECT_DOUBLE_EQ(top->horizontal.width, 7800);
    EXPECT_DOUBLE_EQ(top->vertical.height, 6000);

    // At the first row both bars shrink to nothing but are still returned; an empty result is kept
    // for curves without a scale.
    const auto bottom = levelIndicatorBars(withCurve(chartInputs(), curve, -20, 0));
    EXPECT_DOUBLE_EQ(bottom->horizontal.top, 6760);
    EXPECT_DOUBLE_EQ(bottom->horizontal.width, 0);
    EXPECT_DOUBLE_EQ(bottom->vertical.height, 0);
}

TEST(LevelIndicator, offsetsInsetTheGrid) {
    IndicatorInputs in = withCurve(chartInputs(), {0, 1000, -20, 0}, -5, 800);
    // The order is left, right, top, bottom: the width loses 120 + 60 and the height 45 + 30.
    in.offsets = {120, 60, 45, 30};
    const auto bars = levelIndicatorBars(in);
    ASSERT_TRUE(bars);
    const double g = 7800 - 180;
    const double k = 6000 - 75;
    EXPECT_DOUBLE_EQ(bars->horizontal.left, 6540 + 120);
    EXPECT_DOUBLE_EQ(bars->horizontal.top, 760 + 45 + k / 4);
    EXPECT_DOUBLE_EQ(bars->horizontal.width, 0.8 * g);
    EXPECT_DOUBLE_EQ(bars->vertical.top + bars->vertical.height, 6760 - 30);
}

// The expected positions come from the curve's shares alone, so the sign of the elevations must
// not matter. Shares such as 1 / 11.5 have no exact double, hence the small tolerance.
TEST(LevelIndicator, plainGeometryForCurvesBelowAboveAndAcrossZero) {
    struct Case {
        Curve curve;
        double level;
        double volume;
    };
    const Case cases[] = {
        {{0, 1000, -20, 0}, -12.5, 450},
        {{0, 5000, 100.5, 112}, 106.25, 2500},
        {{0, 5000, 100.5, 112}, 111, 4800},
        {{200, 800, -5, 5}, 2, 620},
        {{200, 800, -5, 5}, -4, 230},
        {{1000, 0, 0, 10}, 5, 400},  // falling volumes, drawn on a reversed axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto bars = levelIndicatorBars(withCurve(chartInputs(), c.curve, c.level, c.volume));
        ASSERT_TRUE(bars);
        // With falling volumes both differences are negative and the share stays positive: (400 -
        // 1000) / (0 - 1000) = 0.6.
        const double along = (c.volume - c.curve.v0) / (c.curve.v1 - c.curve.v0);
        const double down = (c.curve.e1 - c.level) / (c.curve.e1 - c.curve.e0);
        EXPECT_DOUBLE_EQ(bars->horizontal.left, 6540);
        EXPECT_NEAR(bars->horizontal.width, along * 7800, 1e-9);
        EXPECT_NEAR(bars->horizontal.top, 760 + down * 6000, 1e-9);
        EXPECT_NEAR(bars->vertical.top + bars->vertical.height, 6760, 1e-9);
    }
}

TEST(LevelIndicator, plotValuesAreRoundedHalvesToEven) {
    IndicatorInputs in = withCurve(chartInputs(), {0, 1000, -20, 0}, 0, 1000);
    // Each edge is rounded before any subtraction: 900.5 becomes 900 and 8701.5 becomes 8702, a
    // width of 7802, where the raw difference would be 7801. Rounding halves up would move the
    // left edge to 901.
    in.plot = {900.5, 600.5, 8701.5, 6599.5};
    const auto bars = levelIndicatorBars(in);
    EXPECT_DOUBLE_EQ(bars->horizontal.left, 5640 + 900);
    EXPECT_DOUBLE_EQ(bars->horizontal.width, 8702 - 900);
    EXPECT_DOUBLE_EQ(bars->horizontal.top, 360 + 7000 - 6600);
}

// Equal end volumes or equal end elevations would put a zero under the division, so either one
// alone is enough for no bars.
TEST(LevelIndicator, noBarsWithoutAScale) {
    EXPECT_FALSE(levelIndicatorBars(withCurve(chartInputs(), {0, 0, 0, 0}, 0, 0)));
    EXPECT_FALSE(levelIndicatorBars(withCurve(chartInputs(), {0, 1000, 5, 5}, 5, 0)));
    EXPECT_FALSE(levelIndicatorBars(withCurve(chartInputs(), {7, 7, 0, 10}, 5, 7)));
}

TEST(LevelIndicator, negativeSizesAreZeroAndBarsStayInsideTheChart) {
    // A volume below the first row's: no width.
    auto bars = levelIndicatorBars(withCurve(chartInputs(), {100, 1000, 0, 10}, 5, 50));
    EXPECT_DOUBLE_EQ(bars->horizontal.width, 0);
    // A level far above the curve's top (an edited level box on a resize) stops at the chart's
    // top edge with no vertical extent below the chart's bottom either.
    bars = levelIndicatorBars(withCurve(chartInputs(), {0, 1000, 0, 10}, 1000, 1e6));
    // Unclamped, the level would lie 99 grid heights above the grid's top edge: (10 - 1000) / 10 =
    // -99.
    EXPECT_DOUBLE_EQ(bars->horizontal.top, 360);
    EXPECT_DOUBLE_EQ(bars->horizontal.left + bars->horizontal.width, 5640 + 9000);
    // The vertical bar stops 30 short of the chart's right edge, so that its own thickness still
    // fits inside.
    EXPECT_DOUBLE_EQ(bars->vertical.left, 5640 + 9000 - 30);
    EXPECT_LE(bars->vertical.top + bars->vertical.height, 360 + 7000);
    // Offsets larger than the plot rectangle turn the scale round; the bars still stay inside.
    IndicatorInputs in = withCurve(chartInputs(), {0, 1000, -20, 0}, -5, 800);
    // The remaining grid is 7800 - 18000 = -10200 wide and 6000 - 18000 = -12000 high, so only the
    // chart's limits are checked here, not exact positions.
    in.offsets = {9000, 9000, 9000, 9000};
    bars = levelIndicatorBars(in);
    EXPECT_GE(bars->horizontal.left, 5640);
    EXPECT_LE(bars->horizontal.left + bars->horizontal.width, 5640 + 9000);
    EXPECT_GE(bars->horizontal.top, 360);
    EXPECT_LE(bars->vertical.top + bars->vertical.height, 360 + 7000);
}

// The same numbers as in chartInputs(), which puts the untouched grid edges at 6540, 14340, 760
// and 6760.
const ChartPlace kChart{5640, 360, 9000, 7000};
const PlotRectangle kPlot{900, 600, 8700, 6600};

// Right and bottom bars carry their offset with a minus sign, because moving inward from those
// edges means going left or up.
TEST(Calibration, barsLoadTheirOffsetsWithinTheirRanges) {
    const CalibrationOffsets stored{120, 60, 45, 30};
    EXPECT_EQ(barValueForOffsets(GridEdge::Left, stored), 120);
    EXPECT_EQ(barValueForOffsets(GridEdge::Right, stored), -60);
    EXPECT_EQ(barValueForOffsets(GridEdge::Top, stored), 45);
    EXPECT_EQ(barValueForOffsets(GridEdge::Bottom, stored), -30);
    // Negative offsets stop at 0, whichever way the bar runs; too large ones stop at the far end
    // of the bar, here 900 on the right and 3000 at the top.
    const CalibrationOffsets wild{-50, 1000, 32767, -32768};
    EXPECT_EQ(barValueForOffsets(GridEdge::Left, wild), 0);
    EXPECT_EQ(barValueForOffsets(GridEdge::Right, wild), -900);
    EXPECT_EQ(barValueForOffsets(GridEdge::Top, wild), 3000);
    EXPECT_EQ(barValueForOffsets(GridEdge::Bottom, wild), 0);
}

TEST(Calibration, barsPutTheMarkerOnTrialGridEdges) {
    EXPECT_DOUBLE_EQ(markerAtGridEdge(GridEdge::Left, kChart, kPlot, 120), 5640 + 900 + 120);
    EXPECT_DOUBLE_EQ(markerAtGridEdge(GridEdge::Right, kChart, kPlot, -60), 5640 + 8700 - 60);
    EXPECT_DOUBLE_EQ(markerAtGridEdge(GridEdge::Top, kChart, kPlot, 45), 360 + 7000 - 6600 + 45);
    EXPECT_DOUBLE_EQ(markerAtGridEdge(GridEdge::Bottom, kChart, kPlot, -30), 360 + 7000 - 600 - 30);
    // Going back to an offset drops the sign, so -60 on the right bar and an offset of 60 mean the
    // same edge.
    EXPECT_EQ(offsetOfBarValue(GridEdge::Right, -60), 60);
    EXPECT_EQ(offsetOfBarValue(GridEdge::Top, 45), 45);
}

TEST(Calibration, volumeMarkerMeasuresFromTheTrialLeftEdge) {
    // Halfway between the trial edges 6660 and 14280.
    EXPECT_DOUBLE_EQ(*markerLeftForVolume(kChart, kPlot, 120, -60, 0, 1000, 500),
                     5640 + 900 + 120 + (7800 - 180) / 2.0);
    EXPECT_FALSE(markerLeftForVolume(kChart, kPlot, 0, 0, 0, 0, 500));
}

TEST(Calibration, elevationMarkerTakesTheStoredTopOffsetAndTheBarsScale) {
    // Stored top offset 0, top bar at 150: the offset term is 0, the scale uses 150.
    EXPECT_DOUBLE_EQ(*markerTopForElevation(kChart, kPlot, 0, 150, 0, -20, 0, -5),
                     360 + 400 + 0 + (6000 - 150) / 20.0 * 5);
    // The stored 30 shifts the marker while the bars' 150 + 45 shorten the grid to 5805: 760 + 30
    // + 5805 / 4 = 2241.25.
    EXPECT_DOUBLE_EQ(*markerTopForElevation(kChart, kPlot, 30, 150, -45, -20, 0, -5),
                     360 + 400 + 30 + (6000 - 195) / 20.0 * 5);
    EXPECT_FALSE(markerTopForElevation(kChart, kPlot, 0, 0, 0, 3, 3, 3));
}

// Shares run from the first row's volume and down from the last row's elevation. For the falling
// curve, elevation 2 between 10 and 0 gives (0 - 2) / (0 - 10) = 0.2 from the top.
TEST(Calibration, markerGoesWhereTheValueFallsOnCurvesAboveAndAcrossZero) {
    // The trial grid: left bar 120, right bar -60 (7620 wide from 6660); top bar 45, bottom bar
    // -30 with a stored top offset of 45 (5925 high from 805).
    struct Case {
        Curve curve;
        double x;      // the volume tested
        double y;      // the elevation tested
        double along;  // expected share of the grid's width from its left edge
        double down;   // expected share of the grid's height below its top edge
    };
    const Case cases[] = {
        {{0, 5000, 100.5, 112}, 1250, 106.25, 0.25, 0.5},
        {{2000, 6000, -6, 4}, 3000, 1.5, 0.25, 0.25},
        {{1000, 0, 10, 0}, 800, 2, 0.2, 0.2},  // falling columns, drawn on reversed axes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_DOUBLE_EQ(*markerLeftForVolume(kChart, kPlot, 120, -60, c.curve.v0, c.curve.v1, c.x),
                         6660 + c.along * 7620);
        EXPECT_DOUBLE_EQ(
            *markerTopForElevation(kChart, kPlot, 45, 45, -30, c.curve.e0, c.curve.e1, c.y),
            805 + c.down * 5925);
    }
}

// Reverses the loading of the bars: the offsets that gave 120, -60, 45 and -30 come back
// unchanged.
TEST(Calibration, applyStoresAbsoluteValues) {
    EXPECT_EQ(offsetsFromBars(120, -60, 45, -30), (CalibrationOffsets{120, 60, 45, 30}));
}

}  // namespace
}  // namespace tavmeli
