#include "query/PercentFull.h"

#include <cmath>
#include <cstdio>

namespace tavmeli {

std::optional<double> percentFull(double volume, double fullVolume) {
    if (!std::isfinite(volume) || !std::isfinite(fullVolume) || fullVolume <= 0.0) {
        return std::nullopt;
    }
    return volume / fullVolume * 100.0;
}

std::string formatPercent(double percent) {
    double tenths = std::round(percent * 10.0) / 10.0;
    if (tenths == 0.0) {
        tenths = 0.0;  // no "-0.0 %"
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %%", tenths);
    return text;
}

}  // namespace tavmeli
