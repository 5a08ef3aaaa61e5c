#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "chart/ChartAxes.h"

namespace tavmeli {

// Reduces a line of points to what a plot of the given number of pixel columns can show. Each run
// of consecutive points that falls into one pixel column between low and high (the X axis shown)
// is kept as its first, lowest, highest and last point, in the line's order, so the drawn
// line looks the same. The first and last points are always kept; lines that fit are returned
// unchanged.
std::vector<ChartPoint> decimateForColumns(const std::vector<ChartPoint>& points, double low,
                                           double high, int columns);

// The same over count points that pointAt(i) gives, for a line kept in another form.
template <class PointAt>
std::vector<ChartPoint> decimateForColumns(std::size_t count, const PointAt& pointAt, double low,
                                           double high, int columns);

namespace chart_detail {
// The pixel column of x; everything left of the axis is one column, everything right of it one.
long columnOf(double x, double low, double scale, int columns);
}  // namespace chart_detail

template <class PointAt>
std::vector<ChartPoint> decimateForColumns(std::size_t count, const PointAt& pointAt, double low,
                                           double high, int columns) {
    columns = std::max(columns, 1);
    std::vector<ChartPoint> kept;
    if (count <= static_cast<std::size_t>(columns) * 4 || !(high > low)) {
        kept.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            kept.push_back(pointAt(i));
        }
        return kept;
    }
    const double scale = columns / (high - low);
    kept.reserve(static_cast<std::size_t>(columns) * 4 + 8);

    std::size_t runStart = 0;
    while (runStart < count) {
        const ChartPoint first = pointAt(runStart);
        const long column = chart_detail::columnOf(first.x, low, scale, columns);
        std::size_t lowest = runStart;
        std::size_t highest = runStart;
        double lowestY = first.y;
        double highestY = first.y;
        std::size_t runEnd = runStart + 1;
        while (runEnd < count) {
            const ChartPoint point = pointAt(runEnd);
            if (chart_detail::columnOf(point.x, low, scale, columns) != column) {
                break;
            }
            if (point.y < lowestY) {
                lowest = runEnd;
                lowestY = point.y;
            }
            if (point.y > highestY) {
                highest = runEnd;
                highestY = point.y;
            }
            ++runEnd;
        }
        std::array<std::size_t, 4> picks{runStart, lowest, highest, runEnd - 1};
        std::sort(picks.begin(), picks.end());
        const auto last = std::unique(picks.begin(), picks.end());
        for (auto it = picks.begin(); it != last; ++it) {
            kept.push_back(pointAt(*it));
        }
        runStart = runEnd;
    }
    return kept;
}

}  // namespace tavmeli
