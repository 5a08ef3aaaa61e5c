/*
 * Formats doubles as plain decimal text without going through the C locale. A value is first
 * broken into its shortest decimal digits, which are then rounded if a fixed number of places is
 * wanted, and last written out with the caller's decimal separator. Rounding therefore works on
 * the decimal digits and not on the binary value: 0.15 to one place gives .2, although the double
 * lies slightly below 0.15.
 */
#include "numbers/NumberFormatting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tavmeli {
namespace {

// A finite value as decimal digits without leading or trailing zeros, held on the stack:
// value = 0.digits × 10^intDigits. The digits are the shortest that read back to the value.
class DecimalDigits {
  public:
    // The value must be finite, since the loop below takes what to_chars writes before the 'e' for
    // digits. 1234.5 is written as "1.2345e+03" and becomes the digits 12345 with m_intDigits 4.
    explicit DecimalDigits(double value) : m_negative(std::signbit(value)) {
        // A double's shortest form has at most 17 digits; "d.ddddddddddddddddde-308" fits.
        char text[32];
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                                       std::chars_format::scientific);
        const char* p = text;
        for (; p != end.ptr && *p != 'e'; ++p) {
            if (*p != '.') {
                m_digits[static_cast<std::size_t>(m_count++)] = *p;
            }
        }
        int exponent = 0;
        if (p != end.ptr) {
            ++p;  // the 'e'
            const bool negativeExponent = *p == '-';
            for (++p; p != end.ptr; ++p) {  // past the exponent's sign, which is always written
                exponent = exponent * 10 + (*p - '0');
            }
            exponent = negativeExponent ? -exponent : exponent;
        }
        m_intDigits = exponent + 1;
        trimTrailingZeros();
    }

    // Rounds to the given number of fraction digits, halves away from zero.
    void roundAwayFromZero(int fractionDigits) {
        // The number of leading digits that survive. It can be zero or negative for small values,
        // as the digits start after the fraction's leading zeros.
        const int keep = m_intDigits + fractionDigits;
        if (keep >= m_count) {
            return;
        }
        // Even the first digit lies beyond the one that decides the rounding, so the result is
        // zero: 0.004 to one place has m_intDigits -2 and keep -1.
        if (keep < 0) {
            m_count = 0;
            m_intDigits = 0;
            return;
        }
        const bool up = m_digits[static_cast<std::size_t>(keep)] >= '5';
        m_count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && m_digits[static_cast<std::size_t>(i)] == '9') {
                m_digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            // 0.96 to one place keeps the 9, carries past it and becomes 1 with m_intDigits 1, so
            // 1.0. With keep 0, 0.05 comes here directly and becomes 0.1.
            if (i < 0) {
                // All nines (or none kept): the digits become a single 1 one place higher.
                m_digits[0] = '1';
                m_count = 1;
                ++m_intDigits;
            } else {
                ++m_digits[static_cast<std::size_t>(i)];
            }
        }
        // A carry leaves zeros behind it: 1.996 to two places becomes 200, trimmed to 2.
        trimTrailingZeros();
    }

    [[nodiscard]] bool isZero() const { return m_count == 0; }
    [[nodiscard]] int intDigits() const { return m_intDigits; }
    [[nodiscard]] int count() const { return m_count; }

    // Writes the value with exactly the given number of fraction digits.
    [[nodiscard]] std::string render(int fractionDigits, bool leadingZero,
                                     const NumberSeparators& format) const {
        std::string out;
        out.reserve(static_cast<std::size_t>(2 + std::max(m_intDigits, 1) + fractionDigits) +
                    format.decimalSeparator.size());
        // A negative value rounded to zero loses its minus: -0.04 to one place gives .0.
        if (m_negative && m_count != 0) {
            out.push_back('-');
        }
        if (m_intDigits > 0) {
            for (int p = 0; p < m_intDigits; ++p) {
                out.push_back(digitAt(p));
            }
        } else if (leadingZero) {
            out.push_back('0');
        }
        if (fractionDigits > 0) {
            out += format.decimalSeparator;
            // p starts below zero when the fraction has leading zeros, which digitAt supplies:
            // 0.0125 has m_intDigits -1, so one zero comes before 125.
            for (int p = m_intDigits; p < m_intDigits + fractionDigits; ++p) {
                out.push_back(digitAt(p));
            }
        }
        return out;
    }

  private:
    void trimTrailingZeros() {
        while (m_count > 0 && m_digits[static_cast<std::size_t>(m_count - 1)] == '0') {
            --m_count;
        }
        // Zero arrives with m_intDigits 1 from its exponent; without the reset it would be written
        // as 0.0 even where no leading zero is wanted.
        if (m_count == 0) {
            m_intDigits = 0;
        }
    }

    [[nodiscard]] char digitAt(int position) const {
        return position < 0 || position >= m_count ? '0'
                                                   : m_digits[static_cast<std::size_t>(position)];
    }

    bool m_negative = false;
    std::array<char, 24> m_digits{};
    int m_count = 0;
    int m_intDigits = 0;
};

std::string nonFinite(double value) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
}

std::string formatRounded(double value, int fractionDigits, bool leadingZero,
                          const NumberSeparators& format) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    DecimalDigits d(value);
    d.roundAwayFromZero(fractionDigits);
    return d.render(fractionDigits, leadingZero, format);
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
    const DecimalDigits d(value);
    if (d.isZero()) {
        return "0";
    }
    // Just enough places for the digits held: 12.5 has 3 digits, 2 of them before the separator,
    // so 1 place; 1200 holds only 12 and needs none.
    const int fraction = std::max(0, d.count() - d.intDigits());
    return d.render(fraction, true, format);
}

}  // namespace tavmeli
