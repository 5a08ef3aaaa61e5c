#pragma once

#include <string>
#include <utility>
#include <vector>

#include "curve/StorageCurve.h"

namespace tavmeli::testing {

// Curve rows as (elevation, volume) texts, as File › Open leaves them.
using CurveRows = std::vector<std::pair<std::string, std::string>>;

inline StorageCurve curveOf(const CurveRows& rows) {
    StorageCurve curve;
    for (const auto& [elevation, volume] : rows) {
        curve.append(elevation, volume);
    }
    return curve;
}

}  // namespace tavmeli::testing
