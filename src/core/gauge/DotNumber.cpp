#include "gauge/DotNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tavmeli {

std::optional<double> readDotNumber(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '+' || *at == '-')) {
        ++at;  // from_chars below takes no sign
    }
    const char* const unsignedStart = at;
    std::uint64_t whole = 0;
    std::size_t digits = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (; at != end; ++at) {
        const char c = *at;
        if (c >= '0' && c <= '9') {
            if (digits < 19) {
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            }
            ++digits;
            fraction += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Up to 15 digits the digits as a whole number are exact in a double, and so is a power of ten
    // up to 10^15, so one division gives the correctly rounded value; gauge numbers all fit.
    if (digits <= 15) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = static_cast<double>(whole) / kPowersOfTen[fraction];
        return negative ? -value : value;
    }
    double value = 0.0;
    const auto [stop, error] = std::from_chars(unsignedStart, end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string formatDotNumber(double value) {
    if (value == 0.0) {
        value = 0.0;  // no "-0"
    }
    // Fixed notation of the largest double needs 309 digits before the point.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc{}) {
        return {};
    }
    return {buffer, end};
}

}  // namespace tavmeli
