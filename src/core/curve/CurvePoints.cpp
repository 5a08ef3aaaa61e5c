#include "curve/CurvePoints.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <thread>

#include "numbers/NumberText.h"
#include "numbers/ShortNumber.h"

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

// Rows below this many are read on the calling thread: starting threads would cost more.
constexpr std::size_t kRowsPerThread = 100'000;
constexpr unsigned kMostThreads = 8;

void readRowNumbers(const StorageCurve& curve, const NumberSeparators& format, std::size_t begin,
                    std::size_t end, CurveRowNumbers* out) {
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    const std::string_view decimal = format.decimalSeparator;
    // The short form first, as the locale-aware conversion itself reads it.
    const auto read = [&](std::string_view text) {
        double number = 0.0;
        return readShortNumber(text, decimal, number)
                   ? number
                   : cellNumber(text, decimal, format).value_or(kNotANumber);
    };
    for (std::size_t i = begin; i < end; ++i) {
        const CurveRowView row = curve[i];
        out[i] = {read(row.elevation), read(row.volume)};
    }
}

}  // namespace

std::vector<CurveRowNumbers> readCurveNumbers(const StorageCurve& curve,
                                              const NumberSeparators& format) {
    std::vector<CurveRowNumbers> numbers(curve.size());
    const std::size_t rows = curve.size();
    const auto parts = static_cast<std::size_t>(std::clamp<std::size_t>(
        rows / kRowsPerThread, 1,
        std::max(1U, std::min(kMostThreads, std::thread::hardware_concurrency()))));
    if (parts == 1) {
        readRowNumbers(curve, format, 0, rows, numbers.data());
        return numbers;
    }
    // The curve is only read, and each part writes its own rows.
    std::vector<std::jthread> workers;
    workers.reserve(parts - 1);
    const std::size_t partRows = (rows + parts - 1) / parts;
    for (std::size_t part = 1; part < parts; ++part) {
        const std::size_t begin = part * partRows;
        const std::size_t end = std::min(rows, begin + partRows);
        workers.emplace_back(readRowNumbers, std::cref(curve), std::cref(format), begin, end,
                             numbers.data());
    }
    readRowNumbers(curve, format, 0, std::min(rows, partRows), numbers.data());
    workers.clear();  // joins them
    return numbers;
}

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
