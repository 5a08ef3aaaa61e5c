#include "chart/ChartDecimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tavmeli {
namespace {

// The pixel column of x; everything left of the axis is one column, everything right of it one.
long columnOf(double x, double low, double scale, int columns) {
    const double position = (x - low) * scale;
    if (!(position >= 0.0)) {
        return -1;
    }
    if (position >= columns) {
        return columns;
    }
    return static_cast<long>(position);
}

}  // namespace

std::vector<ChartPoint> decimateForColumns(const std::vector<ChartPoint>& points, double low,
                                           double high, int columns) {
    columns = std::max(columns, 1);
    if (points.size() <= static_cast<std::size_t>(columns) * 4 || !(high > low)) {
        return points;
    }
    const double scale = columns / (high - low);
    std::vector<ChartPoint> kept;
    kept.reserve(static_cast<std::size_t>(columns) * 4 + 8);

    std::size_t runStart = 0;
    while (runStart < points.size()) {
        const long column = columnOf(points[runStart].x, low, scale, columns);
        std::size_t lowest = runStart;
        std::size_t highest = runStart;
        std::size_t runEnd = runStart + 1;
        while (runEnd < points.size() &&
               columnOf(points[runEnd].x, low, scale, columns) == column) {
            if (points[runEnd].y < points[lowest].y) {
                lowest = runEnd;
            }
            if (points[runEnd].y > points[highest].y) {
                highest = runEnd;
            }
            ++runEnd;
        }
        std::array<std::size_t, 4> picks{runStart, lowest, highest, runEnd - 1};
        std::sort(picks.begin(), picks.end());
        const auto last = std::unique(picks.begin(), picks.end());
        for (auto it = picks.begin(); it != last; ++it) {
            kept.push_back(points[*it]);
        }
        runStart = runEnd;
    }
    return kept;
}

}  // namespace tavmeli
