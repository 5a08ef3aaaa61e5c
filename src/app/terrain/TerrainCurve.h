#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "terrain/CapacityTable.h"

namespace tavmeli {

// A terrain model's capacity table as the main window takes a curve: the elevations and volumes
// as texts in the user's number format, and beside them the flooded area of each row (m²), which
// the curve itself has no column for.
struct TerrainCurve {
    StorageCurve curve;
    std::shared_ptr<const std::vector<double>> areas;
};

// The curve of the table's rows. Elevations are written to a tenth of a millimetre, or finer when
// the rows lie closer together than a millimetre, so no two rows share an elevation text;
// volumes to a tenth of a cubic metre. The curve's rows are shared, so copies of it cost nothing.
TerrainCurve terrainCurve(std::span<const CapacityRow> rows, const NumberSeparators& format);

// The value rounded to the decimals, in its shortest form ("100", "100.25"), except that a text
// with exactly three decimals gets a fourth ("2.8230"): three digits after a lone separator could
// be read as a whole number grouped in thousands, as a spreadsheet or a file's own decimal sign
// might take them.
std::string terrainNumberText(double value, int decimals, const NumberSeparators& format);

}  // namespace tavmeli
