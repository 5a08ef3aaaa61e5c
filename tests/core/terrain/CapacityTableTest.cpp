/*
 * Checks capacityTable, which turns cell elevations, a cell area and a choice of levels into rows
 * of elevation, flooded area and volume. The expected values come from closed forms for a box, a
 * cone and a bowl, and from a plain sum over the cells: a cell lower than the level adds its area,
 * and its depth times that area. Further tests fix where the levels lie, which input is refused
 * with a reason, and what a cancelled run returns.
 */
#include "terrain/CapacityTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace tavmeli {
namespace {

// Marks a cell without an elevation. Comparisons with NaN are false, so the plain sums below leave
// such cells out without asking for them.
constexpr float noCell = std::numeric_limits<float>::quiet_NaN();

// A square grid of `size` × `size` cells of one metre, each cell's elevation from its centre's
// distance to the grid's centre.
template <typename Surface>
std::vector<float> radialGrid(int size, Surface surface) {
    std::vector<float> cells;
    cells.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // With an even size the centre falls on a corner between four cells, so no cell lies at
    // distance 0: the nearest centres are hypot(0.5, 0.5), about 0.707, away.
    const double centre = size / 2.0;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const double r = std::hypot(column + 0.5 - centre, row + 0.5 - centre);
            cells.push_back(static_cast<float>(surface(r)));
        }
    }
    return cells;
}

// A flat-bottomed box: a floor of `inner` × `inner` cells at `floor`, a one-cell rim 10 m higher.
std::vector<float> box(int inner, float floor) {
    // The rim adds one cell on each side: an inner size of 8 gives a 10 × 10 grid with 64 floor
    // cells.
    const int size = inner + 2;
    std::vector<float> cells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const bool rim = row == 0 || column == 0 || row == size - 1 || column == size - 1;
            cells.push_back(rim ? floor + 10.0F : floor);
        }
    }
    return cells;
}

// The table must have at least one row, because a missing level is reported as a failure and the
// first row returned in its place. The result refers into the table and must not outlive it.
const CapacityRow& rowAt(const CapacityTableResult& table, double elevation) {
    for (const CapacityRow& row : table.rows) {
        if (std::abs(row.elevation - elevation) < 1e-6) {
            return row;
        }
    }
    ADD_FAILURE() << "no row at " << elevation;
    return table.rows.front();
}

TEST(CapacityTable, BoxIsExactAtEveryLevelEvenHighUpAndWithManyCells) {
    struct Case {
        int inner;
        float floor;
        double cellArea;
    };
    // The floor areas are 64 * 4 = 256 and 1,000,000 * 0.25 = 250,000. The second box has
    // 1,004,004 cells at 1500 m, where rounding errors in sums of elevations would show far more
    // than near zero.
    for (const Case c : {Case{8, 0.0F, 4.0}, Case{1000, 1500.0F, 0.25}}) {
        const CapacityTableResult table = capacityTable(box(c.inner, c.floor), c.cellArea, {});
        ASSERT_TRUE(table.problem.empty()) << table.problem;
        // Without chosen levels the step is 0.1 m: 100 steps over the 10 m of the rim, and the row
        // at the floor itself.
        ASSERT_EQ(table.rows.size(), 101U);
        const double floorArea = c.inner * c.inner * c.cellArea;
        EXPECT_EQ(table.rows.front().elevation, c.floor);
        EXPECT_EQ(table.rows.front().area, 0.0);
        EXPECT_EQ(table.rows.front().volume, 0.0);
        for (std::size_t i = 1; i < table.rows.size(); ++i) {
            const CapacityRow& row = table.rows[i];
            EXPECT_NEAR(row.elevation, c.floor + 0.1 * static_cast<double>(i), 1e-9);
            // The area stays the same up to the last row, since the rim lies level with that row
            // and a cell floods only above its own elevation.
            EXPECT_EQ(row.area, floorArea);
            // Uses the row's own elevation, so its rounding does not count against the volume.
            // What is left is a depth error of 1e-12 m over the floor.
            EXPECT_NEAR(row.volume, floorArea * (row.elevation - c.floor), floorArea * 1e-12);
        }
    }
}

TEST(CapacityTable, ConeAndBowlAgreeWithTheirClosedFormsWithinHalfAPercent) {
    using std::numbers::pi;
    struct Case {
        const char* name;
        double (*surface)(double r);
        double (*area)(double h);
        double (*volume)(double h);
    };
    // An inverted cone of slope 1 and a paraboloid z = r² / 400, both from 0.
    const Case cases[] = {
        {"cone", [](double r) { return r; }, [](double h) { return pi * h * h; },
         [](double h) { return pi * h * h * h / 3.0; }},
        {"bowl", [](double r) { return r * r / 400.0; }, [](double h) { return pi * 400.0 * h; },
         [](double h) { return pi * 200.0 * h * h; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> cells = radialGrid(500, c.surface);
        const CapacityTableResult table = capacityTable(cells, 1.0, {});
        ASSERT_TRUE(table.problem.empty()) << table.problem;
        for (const double fraction : {0.2, 0.4, 0.6, 0.8, 0.95}) {
            // Rows lie on tenths, so the level is rounded to one: the bowl at 0.2 has r = 50 and
            // 6.25 m, which becomes 6.3. The fractions stay below 1 because beyond a radius of 250
            // the grid's edge would cut the circle and the closed forms would no longer hold.
            const double h = std::round(c.surface(250.0 * fraction) * 10.0) / 10.0;
            const CapacityRow& row = rowAt(table, h);
            // The half percent allows for square cells following a round shoreline only roughly.
            EXPECT_NEAR(row.area, c.area(h), c.area(h) * 0.005) << "at " << h;
            EXPECT_NEAR(row.volume, c.volume(h), c.volume(h) * 0.005) << "at " << h;
        }
    }
}

// Against the plain definition, level by level: cells on the levels themselves, between them
// and above the top, nodata among them, steps that are and are not exact in binary.
TEST(CapacityTable, EveryRowIsThePlainSumOverTheCells) {
    std::mt19937 random(7);
    // Gives elevations from 100 to 120 m in steps of 0.05, so many cells lie exactly on a level,
    // where being lower and being equal must be told apart.
    std::uniform_int_distribution<int> twentieths(0, 400);
    std::vector<float> cells;
    for (int i = 0; i < 5000; ++i) {
        cells.push_back(i % 17 == 0 ? noCell
                                    : 100.0F + static_cast<float>(twentieths(random)) / 20.0F);
    }
    struct Case {
        CapacityLevels levels;
        std::size_t rows;
    };
    // The third count comes from the multiples of 0.3 from 100.2 to 115.5, which are 52, and the
    // row of the lowest cell at 100. The last case has just the lowest cell and the top, 10 m
    // above the highest cell.
    const Case cases[] = {
        {{}, 201},
        {{0.25, std::nullopt, std::nullopt}, 81},
        {{0.3, std::nullopt, 115.5}, 53},
        {{std::nullopt, 7, std::nullopt}, 7},
        {{std::nullopt, 2, 130.0}, 2},
    };
    for (const Case& c : cases) {
        const CapacityTableResult table = capacityTable(cells, 2.5, c.levels);
        ASSERT_TRUE(table.problem.empty()) << table.problem;
        ASSERT_EQ(table.rows.size(), c.rows);
        for (const CapacityRow& row : table.rows) {
            long double area = 0.0L;
            long double volume = 0.0L;
            for (const float z : cells) {
                if (z < row.elevation) {
                    area += 2.5L;
                    volume += (static_cast<long double>(row.elevation) - z) * 2.5L;
                }
            }
            // Multiples of 2.5 of this size are exact in double, so the areas must be equal. The
            // volumes get a relative tolerance, with the added 1 keeping it above zero for the
            // first row.
            EXPECT_EQ(row.area, static_cast<double>(area)) << "at " << row.elevation;
            EXPECT_NEAR(row.volume, static_cast<double>(volume), 1e-9 * (1.0 + volume))
                << "at " << row.elevation;
        }
    }
}

// Rows of a step lie on its whole multiples after the lowest cell's own row; rows of a number
// asked for are evenly spaced from it.
TEST(CapacityTable, LevelsRunFromTheLowestCellToTheTop) {
    // The lowest cell is neither first nor last and a cell without elevation leads, so the lowest
    // cannot simply be taken from the start.
    const std::vector<float> cells = {noCell, 12.0F, 10.0F, noCell, 11.0F};
    struct Case {
        CapacityLevels levels;
        std::vector<double> elevations;
    };
    // With a step of 0.75 the first gap is short, because 10.5 is the next multiple after 10. A
    // top that is not a multiple still ends the table: 0.4 up to 11 gives 10.8 and then 11. A top
    // equal to the lowest cell leaves one row.
    const Case cases[] = {
        {{0.5, std::nullopt, std::nullopt}, {10.0, 10.5, 11.0, 11.5, 12.0}},
        {{0.75, std::nullopt, std::nullopt}, {10.0, 10.5, 11.25, 12.0}},
        {{0.4, std::nullopt, 11.0}, {10.0, 10.4, 10.8, 11.0}},
        {{std::nullopt, 3, std::nullopt}, {10.0, 11.0, 12.0}},
        {{1.0, std::nullopt, 13.0}, {10.0, 11.0, 12.0, 13.0}},
        {{1.0, std::nullopt, 10.0}, {10.0}},
    };
    for (const Case& c : cases) {
        const CapacityTableResult table = capacityTable(cells, 1.0, c.levels);
        ASSERT_TRUE(table.problem.empty()) << table.problem;
        ASSERT_EQ(table.rows.size(), c.elevations.size());
        for (std::size_t i = 0; i < c.elevations.size(); ++i) {
            EXPECT_DOUBLE_EQ(table.rows[i].elevation, c.elevations[i]);
        }
    }
    // A lowest cell between multiples, and one a float's hair below a multiple (399.9 is
    // 399.8999939 in single precision), which gives no second row a hair above the first.
    const CapacityTableResult between =
        capacityTable(std::vector<float>{183.1508F}, 1.0, {0.1, std::nullopt, 183.4});
    // The rows are 183.1508, 183.2, 183.3 and 183.4.
    ASSERT_EQ(between.rows.size(), 4U);
    EXPECT_EQ(between.rows[1].elevation, 183.2);
    EXPECT_EQ(between.rows[3].elevation, 183.4);
    const CapacityTableResult hair =
        capacityTable(std::vector<float>{399.9F, 401.0F}, 1.0, {0.1, std::nullopt, 400.1});
    // The rows are the lowest cell, 400.0 and 400.1; a further row at 399.9 would make four.
    ASSERT_EQ(hair.rows.size(), 3U);
    EXPECT_EQ(hair.rows[1].elevation, 400.0);
    // Above the highest cell everything is flooded and the volume grows with the whole area.
    const CapacityTableResult high = capacityTable(cells, 2.0, {1.0, std::nullopt, 13.0});
    EXPECT_EQ(high.rows.back().area, 6.0);
    EXPECT_DOUBLE_EQ(high.rows.back().volume, 2.0 * (3.0 + 2.0 + 1.0));
}

TEST(CapacityTable, OneCellFloodsAboveItself) {
    const std::vector<float> cells = {noCell, 50.0F, noCell};
    const CapacityTableResult alone = capacityTable(cells, 3.0, {});
    // The lowest cell is also the highest, so without a top there is nothing to step through, and
    // at its own elevation the cell is still dry.
    ASSERT_EQ(alone.rows.size(), 1U);
    EXPECT_EQ(alone.rows[0].elevation, 50.0);
    EXPECT_EQ(alone.rows[0].area, 0.0);
    EXPECT_EQ(alone.rows[0].volume, 0.0);

    const CapacityTableResult upToTop = capacityTable(cells, 3.0, {0.5, std::nullopt, 51.0});
    ASSERT_EQ(upToTop.rows.size(), 3U);
    EXPECT_EQ(upToTop.rows[1].area, 3.0);
    // Half a metre of water over 3 square metres gives 1.5; the next row, one metre deep, gives 3.
    EXPECT_DOUBLE_EQ(upToTop.rows[1].volume, 1.5);
    EXPECT_DOUBLE_EQ(upToTop.rows[2].volume, 3.0);
}

TEST(CapacityTable, RefusesWhatMakesNoTableWithTheReason) {
    const std::vector<float> cells = {1.0F, 2.0F, 3.0F};
    // An infinite elevation does not count as a cell either, so this grid is as good as empty.
    const std::vector<float> nothing = {noCell, noCell, std::numeric_limits<float>::infinity()};
    struct Case {
        std::vector<float> cells;
        double cellArea;
        CapacityLevels levels;
        const char* problemHas;
    };
    // The top of 0.5 lies below the lowest cell at 1.0. A step of 1e-9 over the 2 m between the
    // cells would ask for two billion rows, so it is refused instead of built.
    const Case cases[] = {
        {nothing, 1.0, {}, "no counted cell"},
        {{}, 1.0, {}, "no counted cell"},
        {cells, 0.0, {}, "cell area"},
        {cells, 1.0, {0.0, std::nullopt, std::nullopt}, "step must be a positive"},
        {cells, 1.0, {-0.1, std::nullopt, std::nullopt}, "step must be a positive"},
        {cells, 1.0, {std::nullopt, 1, std::nullopt}, "at least 2"},
        {cells, 1.0, {0.5, 3, std::nullopt}, "not both"},
        {cells, 1.0, {std::nullopt, std::nullopt, 0.5}, "The top (0.5 m) lies below the lowest"},
        {cells, 1.0, {1e-9, std::nullopt, std::nullopt}, "choose a larger step"},
    };
    for (const Case& c : cases) {
        const CapacityTableResult table = capacityTable(c.cells, c.cellArea, c.levels);
        EXPECT_TRUE(table.rows.empty());
        // Only a part of each message is compared, which still tells the reasons apart and leaves
        // the rest of the wording free.
        EXPECT_NE(table.problem.find(c.problemHas), std::string::npos) << table.problem;
    }
}

// A model large enough to be cut into parts on several threads sums as one.
TEST(CapacityTable, ALargeModelInPartsIsThePlainSumToo) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> elevation(200.0F, 260.0F);
    std::vector<float> cells(1'500'000);
    for (float& cell : cells) {
        cell = elevation(random);
    }
    cells[777'777] = noCell;
    // The top of 250 lies below many of the cells, which reach towards 260, so those must stay dry
    // in every row.
    const CapacityTableResult table = capacityTable(cells, 0.5, {std::nullopt, 7, 250.0});
    ASSERT_EQ(table.rows.size(), 7U);
    for (const CapacityRow& row : table.rows) {
        // Counting whole cells and multiplying once keeps the expected area exact, so it can be
        // compared for equality; adding up depths in the wider type keeps the reference's own
        // rounding small.
        std::uint64_t flooded = 0;
        long double depth = 0.0L;
        for (const float z : cells) {
            if (z < row.elevation) {
                ++flooded;
                depth += static_cast<long double>(row.elevation) - z;
            }
        }
        EXPECT_EQ(row.area, 0.5 * static_cast<double>(flooded));
        EXPECT_NEAR(row.volume, static_cast<double>(depth) * 0.5, 1e-9 * (1.0 + row.volume));
    }
}

TEST(CapacityTable, CancelledGivesNeitherRowsNorProblem) {
    // Runs both a grid of 10,000 cells and one of 2,250,000, which is larger than the model above
    // that is summed in parts.
    for (const int size : {100, 1500}) {
        const std::vector<float> cells = radialGrid(size, [](double r) { return r; });
        int polls = 0;
        // Cancelled at once, and after the first pass has begun.
        for (const int answerAfter : {0, 1}) {
            // The count starts again for each run: with 0 the first poll already cancels, with 1
            // the first poll lets the work go on and the second stops it.
            polls = 0;
            const CapacityTableResult table =
                capacityTable(cells, 1.0, {}, [&] { return polls++ >= answerAfter; });
            EXPECT_TRUE(table.rows.empty());
            // The empty problem is what tells a cancelled table from a refused one, which has no
            // rows either but gives a reason.
            EXPECT_TRUE(table.problem.empty());
        }
    }
}

}  // namespace
}  // namespace tavmeli
