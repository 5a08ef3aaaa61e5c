#include "curve/CurvePoints.h"

#include <charconv>
#include <cmath>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// The locale-aware conversion, with a quick path for the plain form almost every cell holds (an
// optional minus, digits, the decimal separator and digits); anything else takes the full rule.
// Both end in the same reading of the same digits, so the values are identical.
std::optional<double> cellNumber(std::string_view text, std::string_view decimal,
                                 const NumberSeparators& format) {
    char plain[40];
    std::size_t n = 0;
    std::size_t i = 0;
    bool digits = false;
    if (text.size() < sizeof plain - 1) {
        if (i < text.size() && text[i] == '-') {
            plain[n++] = text[i++];
        }
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain[n++] = text[i++];
            digits = true;
        }
        if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
            plain[n++] = '.';
            i += decimal.size();
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                plain[n++] = text[i++];
                digits = true;
            }
        }
    }
    if (digits && i == text.size() && plain[n - 1] != '.') {
        double value = 0.0;
        const auto [end, error] = std::from_chars(plain, plain + n, value);
        if (error == std::errc() && end == plain + n && std::isfinite(value)) {
            return value;
        }
    }
    return toDoubleLocale(text, format);
}

}  // namespace

std::vector<ChartPoint> curveChartPoints(const StorageCurve& curve,
                                         const NumberSeparators& format) {
    std::vector<ChartPoint> points;
    points.reserve(curve.size());
    // The numbers a reading kept, when it read for this format: no cell is converted again.
    if (const std::vector<CurveRowNumbers>* numbers = curve.numbers(format)) {
        for (const CurveRowNumbers& row : *numbers) {
            if (!std::isnan(row.elevation) && !std::isnan(row.volume)) {
                points.push_back({row.volume, row.elevation});
            }
        }
        return points;
    }
    const std::string_view decimal = format.decimalSeparator;
    for (const CurveRowView row : curve) {
        const std::optional<double> x = cellNumber(row.volume, decimal, format);
        const std::optional<double> y = cellNumber(row.elevation, decimal, format);
        if (x && y) {
            points.push_back({*x, *y});
        }
    }
    return points;
}

}  // namespace tavmeli
