#pragma once

#include <string>
#include <utility>
#include <vector>

#include "curve/StorageCurve.h"

namespace tavmeli::testing {

// Curve rows as (elevation, volume) texts, written into a table as File › Open leaves it.
using CurveRows = std::vector<std::pair<std::string, std::string>>;

inline TextGrid curveTableOf(const CurveRows& rows) {
    TextGrid grid;
    ResetStorageCurve(grid, CurveReset::Open);
    for (const auto& [elevation, volume] : rows) {
        grid.addRow(elevation, volume);
    }
    return grid;
}

}  // namespace tavmeli::testing
