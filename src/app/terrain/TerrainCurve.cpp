#include "app/terrain/TerrainCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/NumberFormatting.h"

namespace tavmeli {
namespace {

// How many decimals the elevations need: four, one more for each power of ten the closest two
// rows lie nearer than a millimetre, nine at most.
int elevationDecimals(std::span<const CapacityRow> rows) {
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        closest = std::min(closest, rows[i].elevation - rows[i - 1].elevation);
    }
    constexpr int kTenthsOfMillimetres = 4;
    constexpr int kMostDecimals = 9;
    if (!(closest > 0.0) || closest >= 0.001) {
        return kTenthsOfMillimetres;
    }
    const int needed = static_cast<int>(std::ceil(-std::log10(closest))) + 1;
    return std::clamp(needed, kTenthsOfMillimetres, kMostDecimals);
}

}  // namespace

std::string terrainNumberText(double value, int decimals, const NumberSeparators& format) {
    const double scale = std::pow(10.0, decimals);
    std::string text = formatShortest(std::round(value * scale) / scale, format);
    const std::size_t separator = text.find(format.decimalSeparator);
    if (separator != std::string::npos &&
        text.size() - separator - format.decimalSeparator.size() == 3) {
        text += '0';
    }
    return text;
}

TerrainCurve terrainCurve(std::span<const CapacityRow> rows, const NumberSeparators& format) {
    TerrainCurve made;
    const int decimals = elevationDecimals(rows);
    auto areas = std::make_shared<std::vector<double>>();
    areas->reserve(rows.size());
    made.curve.reserve(rows.size(), rows.size() * 24);
    for (const CapacityRow& row : rows) {
        made.curve.appendOwned(terrainNumberText(row.elevation, decimals, format),
                               terrainNumberText(row.volume, 1, format));
        areas->push_back(row.area);
    }
    made.curve.shareRows();
    made.areas = std::move(areas);
    return made;
}

}  // namespace tavmeli
