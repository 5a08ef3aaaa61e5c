#include "terrain/CellSpans.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tavmeli {
namespace {

// The first row whose centre (row + 0.5) lies at or below y.
int firstRowAtOrBelow(double y) {
    return static_cast<int>(std::ceil(y - 0.5));
}

// The first column whose centre lies at or right of x, within 0..width.
int firstColumnFrom(double x, int width) {
    const double column = std::ceil(x - 0.5);
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(width)));
}

// Each row's crossings of the scanline through its centres with the rings' edges. An edge counts
// on the rows whose centre lies in [its lower y, its upper y): a vertex on a scanline is crossed
// once, a horizontal edge never.
std::vector<std::vector<double>> rowCrossings(const std::vector<std::vector<CellPoint>>& rings,
                                              int height) {
    std::vector<std::vector<double>> crossings(static_cast<std::size_t>(height));
    for (const auto& ring : rings) {
        const std::size_t count = ring.size();
        for (std::size_t i = 0; i < count; ++i) {
            const CellPoint& a = ring[i];
            const CellPoint& b = ring[(i + 1) % count];
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) {
                continue;
            }
            const CellPoint& top = a.y < b.y ? a : b;
            const CellPoint& bottom = a.y < b.y ? b : a;
            const int first = std::max(0, firstRowAtOrBelow(std::max(top.y, -1.0)));
            const int end = std::min(height, firstRowAtOrBelow(std::min(bottom.y, height + 1.0)));
            const double slope = (bottom.x - top.x) / (bottom.y - top.y);
            for (int row = first; row < end; ++row) {
                const double y = row + 0.5;
                crossings[static_cast<std::size_t>(row)].push_back(top.x + (y - top.y) * slope);
            }
        }
    }
    return crossings;
}

}  // namespace

std::vector<std::vector<CellSpan>> cellSpansInside(const std::vector<std::vector<CellPoint>>& rings,
                                                   int width, int height) {
    std::vector<std::vector<double>> crossings = rowCrossings(rings, std::max(0, height));
    std::vector<std::vector<CellSpan>> spans(crossings.size());
    for (std::size_t row = 0; row < crossings.size(); ++row) {
        std::vector<double>& xs = crossings[row];
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int begin = firstColumnFrom(xs[i], width);
            const int end = firstColumnFrom(xs[i + 1], width);
            if (begin < end) {
                spans[row].push_back({begin, end});
            }
        }
    }
    return spans;
}

}  // namespace tavmeli
