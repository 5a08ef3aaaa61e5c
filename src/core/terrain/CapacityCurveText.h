#pragma once

#include <span>
#include <string>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"
#include "terrain/CapacityTable.h"

namespace tavmeli {

// The storage curve of a capacity table: elevation and volume as texts in `format`. Elevations
// to a tenth of a millimetre, or finer when rows lie closer together than a millimetre, so no
// two rows share an elevation text; volumes to a tenth of a cubic metre.
StorageCurve capacityCurve(std::span<const CapacityRow> rows, const NumberSeparators& format);

// The table as CSV with "." as the decimal sign: the header elevation,area,volume and one line
// per row, the elevation and volume as capacityCurve writes them, the area to a tenth of a
// square metre.
std::string capacityCsv(std::span<const CapacityRow> rows);

// The value rounded to the decimals in its shortest form ("100", "100.25"), except that a text
// with exactly three decimals gets a fourth ("2.8230"): three digits after a lone separator could
// be read as a whole number grouped in thousands.
std::string capacityNumberText(double value, int decimals, const NumberSeparators& format);

}  // namespace tavmeli
