#pragma once

#include <vector>

namespace tavmeli {

// A point in cell coordinates: x to the right, y down, a cell's corners on whole numbers.
struct CellPoint {
    double x = 0.0;
    double y = 0.0;
};

// The cells [begin, end) of one row.
struct CellSpan {
    int begin = 0;
    int end = 0;
};

// For each of `height` rows of `width` cells, the spans of cells whose centre lies inside the
// rings by the even-odd rule (a ring inside another is a hole). One scanline per row through the
// cell centres: the cost grows with the rows and the edges, not with the cells.
std::vector<std::vector<CellSpan>> cellSpansInside(const std::vector<std::vector<CellPoint>>& rings,
                                                   int width, int height);

}  // namespace tavmeli
