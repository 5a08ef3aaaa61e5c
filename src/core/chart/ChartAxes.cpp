/*
 * Turns two axis bounds into an ordered range and a direction; bounds that are not finite give the
 * default range 0 to 1.
 */
#include "chart/ChartAxes.h"

#include <algorithm>
#include <cmath>

namespace tavmeli {

AxisDisplay axisDisplay(double minimum, double maximum) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) {
        return {};
    }
    if (maximum > minimum) {
        return {minimum, maximum, false};
    }
    if (maximum < minimum) {
        return {maximum, minimum, true};
    }
    // A single value of 500 shows 495 to 505, while 50 falls under the floor of 1 and shows 49 to
    // 51.
    const double half = std::max(1.0, std::abs(minimum) * 0.01);
    return {minimum - half, minimum + half, false};
}

}  // namespace tavmeli
