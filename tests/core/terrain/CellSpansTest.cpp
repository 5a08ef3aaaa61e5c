#include "terrain/CellSpans.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace tavmeli {
namespace {

using Rings = std::vector<std::vector<CellPoint>>;

// The even-odd rule asked of each cell centre on its own, as a reference.
bool centreInside(const Rings& rings, double x, double y) {
    bool inside = false;
    for (const auto& ring : rings) {
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const CellPoint& a = ring[i];
            const CellPoint& b = ring[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

TEST(CellSpans, CoverTheCellsWhoseCentreLiesInside) {
    const Rings cases[] = {
        // A square on cell corners, one through cell centres, a triangle, a diamond whose
        // vertices lie on scanlines, a square with a square hole, and one half outside the grid.
        {{{2, 2}, {8, 2}, {8, 6}, {2, 6}}},
        {{{2.5, 1.5}, {7.5, 1.5}, {7.5, 6.5}, {2.5, 6.5}}},
        {{{0.3, 0.2}, {11.7, 3.1}, {4.2, 9.6}}},
        {{{6, 0.5}, {11.5, 5}, {6, 9.5}, {0.5, 5}}},
        {{{1, 1}, {11, 1}, {11, 9}, {1, 9}}, {{4, 3}, {8, 3}, {8, 7}, {4, 7}}},
        {{{-5.2, -3.7}, {6.4, -3.1}, {7.9, 4.4}, {-2.0, 14.0}}},
    };
    constexpr int width = 12;
    constexpr int height = 10;
    for (const Rings& rings : cases) {
        const auto spans = cellSpansInside(rings, width, height);
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(height));
        for (int row = 0; row < height; ++row) {
            std::vector<bool> covered(width, false);
            for (const CellSpan span : spans[static_cast<std::size_t>(row)]) {
                ASSERT_LE(0, span.begin);
                ASSERT_LT(span.begin, span.end);
                ASSERT_LE(span.end, width);
                for (int column = span.begin; column < span.end; ++column) {
                    covered[static_cast<std::size_t>(column)] = true;
                }
            }
            for (int column = 0; column < width; ++column) {
                EXPECT_EQ(covered[static_cast<std::size_t>(column)],
                          centreInside(rings, column + 0.5, row + 0.5))
                    << "cell " << column << "," << row;
            }
        }
    }
}

TEST(CellSpans, NothingOutsideTheGridOrWithoutRings) {
    EXPECT_EQ(cellSpansInside({}, 4, 3).size(), 3U);
    const auto spans = cellSpansInside({{{20, 20}, {30, 20}, {30, 30}}}, 4, 3);
    for (const auto& row : spans) {
        EXPECT_TRUE(row.empty());
    }
}

}  // namespace
}  // namespace tavmeli
