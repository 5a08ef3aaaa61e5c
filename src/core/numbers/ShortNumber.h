#pragma once

#include <cstdint>
#include <string_view>

namespace tavmeli {

// The common plain number texts ("-1234.5": a sign, at most 15 digits, the decimal separator
// between digits, nothing around them) read without building the plain form: the digits as a
// whole number and a division by a power of ten are both exact in a double, so the one rounding
// gives what from_chars gives. False for any other text, which the full reading then takes.
// Inline and without an optional, for the import's inner loop.
inline bool readShortNumber(std::string_view text, std::string_view decimal, double& number) {
    constexpr int kMaxDigits = 15;
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+')) {
        ++at;
    }
    std::int64_t whole = 0;
    int digits = 0;
    const char* const integerStart = at;
    while (at < end && isDigit(*at) && digits < kMaxDigits) {
        whole = whole * 10 + (*at++ - '0');
        ++digits;
    }
    if (at == integerStart) {
        return false;
    }
    int fraction = 0;
    if (at < end) {
        if (decimal.empty() || isDigit(decimal.front()) ||
            std::string_view(at, static_cast<std::size_t>(end - at)).substr(0, decimal.size()) !=
                decimal) {
            return false;
        }
        at += decimal.size();
        const char* const fractionStart = at;
        while (at < end && isDigit(*at) && digits < kMaxDigits) {
            whole = whole * 10 + (*at++ - '0');
            ++digits;
        }
        fraction = static_cast<int>(at - fractionStart);
        if (fraction == 0 || at != end) {
            return false;
        }
    }
    const double value = static_cast<double>(whole) / kPowersOfTen[fraction];
    number = negative ? -value : value;
    return true;
}

}  // namespace tavmeli
