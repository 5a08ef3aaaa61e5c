#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/terrain/TerrainModelReader.h"
#include "terrain/CellSpans.h"

class GDALRasterBand;

namespace tavmeli {

struct ElevationReading {
    bool cancelled = false;
    QString problem;
};

// Reads `band` into `model.cells` (sized width × height), several rows of blocks at a time,
// and in the same pass turns nodata and cells outside `spans` (when given) into NaN, multiplies
// the rest by `metresPerUnit` and finds the counted cells' number, lowest and highest.
ElevationReading readElevations(GDALRasterBand& band,
                                const std::vector<std::vector<CellSpan>>* spans,
                                float metresPerUnit,
                                const std::function<bool(double fraction)>& progress,
                                TerrainModel& model);

}  // namespace tavmeli
