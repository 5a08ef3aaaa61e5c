/*
 * Assigns X values to pixel columns and passes the vector form of the decimation on to the
 * template that does the work.
 */
#include "chart/ChartDecimation.h"

namespace tavmeli {

long chart_detail::columnOf(double x, double low, double scale, int columns) {
    const double position = (x - low) * scale;
    // Written as a negation so that NaN also ends here and does not reach the cast.
    if (!(position >= 0.0)) {
        return -1;
    }
    // Tested before the cast, which could not hold a huge position; x equal to the axis' high end
    // also lands here.
    if (position >= columns) {
        return columns;
    }
    return static_cast<long>(position);
}

std::vector<ChartPoint> decimateForColumns(const std::vector<ChartPoint>& points, double low,
                                           double high, int columns) {
    return decimateForColumns(
        points.size(), [&points](std::size_t i) { return points[i]; }, low, high, columns);
}

}  // namespace tavmeli
