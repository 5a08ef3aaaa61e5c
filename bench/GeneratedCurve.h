#pragma once

// A rising curve held in memory, for the benchmarks that need a large one: elevations 100.000,
// 100.001, … and volumes i × volumeStep with the given number of decimals.
#include <cstddef>
#include <cstdio>

#include "curve/StorageCurve.h"

namespace tavmeli::bench {

inline StorageCurve generatedRisingCurve(int rows, double volumeStep, int volumeDecimals) {
    StorageCurve curve;
    curve.reserve(static_cast<std::size_t>(rows), static_cast<std::size_t>(rows) * 20);
    char elevation[32];
    char volume[32];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(elevation, sizeof elevation, "%.3f", 100.0 + i * 0.001);
        std::snprintf(volume, sizeof volume, "%.*f", volumeDecimals, i * volumeStep);
        curve.append(elevation, volume);
    }
    return curve;
}

}  // namespace tavmeli::bench
