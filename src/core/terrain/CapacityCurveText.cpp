/*
 * Turns capacity rows into text, either as a storage curve in the caller's separators or as CSV
 * with a point. Both first derive one number of elevation decimals from the closest pair of rows,
 * then write each cell through capacityNumberText, so their elevations and volumes are rounded
 * alike.
 */
#include "terrain/CapacityCurveText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numbers/NumberFormatting.h"

namespace tavmeli {
namespace {

constexpr int volumeDecimals = 1;
constexpr int areaDecimals = 1;

// Four decimals, one more for each power of ten the closest two rows lie nearer than a
// millimetre, nine at most.
int elevationDecimals(std::span<const CapacityRow> rows) {
    // Stays infinite for fewer than two rows, which then get the four decimals.
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        closest = std::min(closest, rows[i].elevation - rows[i - 1].elevation);
    }
    constexpr int tenthsOfMillimetres = 4;
    constexpr int mostDecimals = 9;
    // Written as a negation so that NaN also ends here, as do equal or falling rows, whose
    // logarithm would be of no use.
    if (!(closest > 0.0) || closest >= 0.001) {
        return tenthsOfMillimetres;
    }
    // Rows 0.0004 apart give 3.4, raised to 4, plus 1: five decimals, so the gap is 40 units of
    // the last place.
    const int needed = static_cast<int>(std::ceil(-std::log10(closest))) + 1;
    return std::clamp(needed, tenthsOfMillimetres, mostDecimals);
}

}  // namespace

std::string capacityNumberText(double value, int decimals, const NumberSeparators& format) {
    const double scale = std::pow(10.0, decimals);
    std::string text = formatShortest(std::round(value * scale) / scale, format);
    const std::size_t separator = text.find(format.decimalSeparator);
    // "2.823" has 5 - 1 - 1 = 3 characters after the separator and becomes "2.8230"; "100.25" has
    // two and stays.
    if (separator != std::string::npos &&
        text.size() - separator - format.decimalSeparator.size() == 3) {
        text += '0';
    }
    return text;
}

StorageCurve capacityCurve(std::span<const CapacityRow> rows, const NumberSeparators& format) {
    StorageCurve curve;
    const int decimals = elevationDecimals(rows);
    curve.reserve(rows.size(), rows.size() * 24);
    for (const CapacityRow& row : rows) {
        curve.appendOwned(capacityNumberText(row.elevation, decimals, format),
                          capacityNumberText(row.volume, volumeDecimals, format));
    }
    return curve;
}

std::string capacityCsv(std::span<const CapacityRow> rows) {
    const NumberSeparators point = NumberSeparators::point();
    const int decimals = elevationDecimals(rows);
    std::string csv = "elevation,area,volume\n";
    // Only an estimate of 36 bytes a row; longer rows still fit, as the string grows.
    csv.reserve(csv.size() + rows.size() * 36);
    for (const CapacityRow& row : rows) {
        csv += capacityNumberText(row.elevation, decimals, point);
        csv += ',';
        csv += capacityNumberText(row.area, areaDecimals, point);
        csv += ',';
        csv += capacityNumberText(row.volume, volumeDecimals, point);
        csv += '\n';
    }
    return csv;
}

}  // namespace tavmeli
