#pragma once

#include <memory>
#include <span>
#include <vector>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "terrain/CapacityTable.h"

namespace tavmeli {

// A terrain model's capacity table as the main window takes a curve: the elevations and volumes
// as texts in the user's number format, written as the command line writes them, and beside them
// the flooded area of each row (m²), which the curve itself has no column for.
struct TerrainCurve {
    StorageCurve curve;
    std::shared_ptr<const std::vector<double>> areas;
};

// The curve of the table's rows, its rows shared, so copies of it cost nothing.
TerrainCurve terrainCurve(std::span<const CapacityRow> rows, const NumberSeparators& format);

// An area as the curve's preview and its CSV show it, to a tenth of a square metre.
std::string terrainAreaText(double area, const NumberSeparators& format);

}  // namespace tavmeli
