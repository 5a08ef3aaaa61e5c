#pragma once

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

}  // namespace tavmeli
