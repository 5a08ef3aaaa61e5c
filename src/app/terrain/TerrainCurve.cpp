/*
 * Makes a curve from capacity rows, with a list of their areas in the same order.
 */
#include "app/terrain/TerrainCurve.h"

#include "terrain/CapacityCurveText.h"

namespace tavmeli {

TerrainCurve terrainCurve(std::span<const CapacityRow> rows, const NumberSeparators& format) {
    TerrainCurve made;
    made.curve = capacityCurve(rows, format);
    made.curve.shareRows();
    auto areas = std::make_shared<std::vector<double>>();
    areas->reserve(rows.size());
    for (const CapacityRow& row : rows) {
        areas->push_back(row.area);
    }
    // The move leaves no writable pointer to the list, so its holders share it read-only.
    made.areas = std::move(areas);
    return made;
}

std::string terrainAreaText(double area, const NumberSeparators& format) {
    return capacityNumberText(area, 1, format);
}

}  // namespace tavmeli
