#include "numbers/NumberFormatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tavmeli {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A finite value as decimal digits without leading zeros: value = 0.digits × 10^intDigits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int intDigits = 0;
};

DecimalDigits toDecimalDigits(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = text.find('e');
    for (char c : text.substr(0, ePos)) {
        if (isDigit(c)) {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view expText = text.substr(ePos + 1);
    if (!expText.empty() && expText[0] == '+') {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    d.intDigits = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.intDigits = 0;
    }
    return d;
}

// Rounds to the given number of fraction digits, halves away from zero.
void roundAwayFromZero(DecimalDigits& d, int fractionDigits) {
    const int keep = d.intDigits + fractionDigits;
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        d.intDigits = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intDigits;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.intDigits = 0;
    }
}

char digitAt(const DecimalDigits& d, int position) {
    if (position < 0 || position >= static_cast<int>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(position)];
}

std::string render(const DecimalDigits& d, int fractionDigits, bool leadingZero,
                   const NumberSeparators& format) {
    std::string out;
    if (d.negative && !d.digits.empty()) {
        out.push_back('-');
    }
    if (d.intDigits > 0) {
        for (int p = 0; p < d.intDigits; ++p) {
            out.push_back(digitAt(d, p));
        }
    } else if (leadingZero) {
        out.push_back('0');
    }
    if (fractionDigits > 0) {
        out += format.decimalSeparator;
        for (int p = d.intDigits; p < d.intDigits + fractionDigits; ++p) {
            out.push_back(digitAt(d, p));
        }
    }
    return out;
}

std::string nonFinite(double value) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
}

std::string formatRounded(double value, int fractionDigits, bool leadingZero,
                          const NumberSeparators& format) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    DecimalDigits d = toDecimalDigits(value);
    roundAwayFromZero(d, fractionDigits);
    return render(d, fractionDigits, leadingZero, format);
}

}  // namespace

std::string formatFixed3(double value, const NumberSeparators& format) {
    return formatRounded(value, 3, true, format);
}

std::string formatOneDecimal(double value, const NumberSeparators& format) {
    return formatRounded(value, 1, false, format);
}

std::string formatShortest(double value, const NumberSeparators& format) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    const DecimalDigits d = toDecimalDigits(value);
    if (d.digits.empty()) {
        return "0";
    }
    const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.intDigits);
    return render(d, fraction, true, format);
}

}  // namespace tavmeli
