/*
 * Walks a cell's characters once to get both its decimal-sign hint and, for a short plain number,
 * its value read with ".". A cell of another shape goes to decimalSignHint and its reading stays
 * NaN.
 */
#include "curve/ProjectFileCellScan.h"

#include <cstdint>

namespace tavmeli {

CellScan scanCell(std::string_view text) {
    constexpr int kMaxDigits = 15;
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    std::size_t point = std::string_view::npos;
    bool nonZero = false;
    std::int64_t whole = 0;
    int digits = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            nonZero = nonZero || c != '0';
            // Digits past the fifteenth are counted but not added, so whole cannot overflow and
            // the count still rules the reading out below.
            whole = digits < kMaxDigits ? whole * 10 + (c - '0') : whole;
            ++digits;
        } else if (c == '.' && point == std::string_view::npos) {
            point = i;
        } else {
            return {decimalSignHint(text)};
        }
    }
    CellScan scan;
    if (point == std::string_view::npos) {
        if (digits > 0 && digits <= kMaxDigits) {
            scan.pointReading = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        }
        return scan;
    }
    if (point == start) {
        return {decimalSignHint(text)};
    }
    const std::size_t after = text.size() - point - 1;
    const bool alsoGrouping = point - start <= 3 && after == 3;
    scan.hint = !alsoGrouping ? SignHint::Point
                : nonZero     ? SignHint::PointOrGrouping
                              : SignHint::None;
    // after never exceeds digits, so the limit of 15 also keeps the index inside the table.
    // "2.823" gives 2823 / 1000 with the hint PointOrGrouping, "0.000" gives 0 with None.
    if (after > 0 && digits <= kMaxDigits) {
        const double value = static_cast<double>(whole) / kPowersOfTen[after];
        scan.pointReading = negative ? -value : value;
    }
    return scan;
}

}  // namespace tavmeli
