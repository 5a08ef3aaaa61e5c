#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The cumulative volume texts of an imported curve, "#.0" as formatOneDecimal writes them, and
// the values they read back as. The usual sums take a short way that gives the same text and
// value: a single-precision sum times ten is exact in a double, so rounding it as
// formatOneDecimal rounds (halves away from zero) gives the tenths it writes. The short way holds
// for a separator of one to kMaxShortSeparator bytes and sums under kShortLimit tenths. The
// functions of the inner loops are inline.
class OneDecimalVolumes {
  public:
    static constexpr std::size_t kMaxShortSeparator = 8;
    static constexpr double kShortLimit = 1e15;
    // The longest short text: a minus, 15 digits and a separator.
    static constexpr std::size_t kShortTextRoom = 1 + 15 + kMaxShortSeparator;

    explicit OneDecimalVolumes(const NumberSeparators& format);

    const NumberSeparators& format() const { return m_format; }
    // The first row's text: zero.
    std::string_view zeroText() const { return m_zero; }
    // Whether the separator allows the short way at all.
    bool shortSeparator() const { return m_shortSeparator; }
    // Whether a short text can stand in the project file without quotes.
    bool plainShortTexts() const { return m_plainShortTexts; }

    static bool shortSum(float sum) {
        return std::fabs(static_cast<double>(sum) * 10.0) < kShortLimit;
    }

    // The sum in tenths, rounded as llround rounds: the sum times ten is exact in a double, and
    // so is that plus or minus a half (at most 28 significant bits), so the cut toward zero
    // rounds halves away from zero, without a library call in the running sum.
    static long long tenthsOf(float sum) {
        const double tenths = static_cast<double>(sum) * 10.0;
        return static_cast<long long>(tenths < 0 ? tenths - 0.5 : tenths + 0.5);
    }

    // The value a short text of the sum reads back as. From 2^24 on every float is a whole
    // number, so its tenths divided by ten give it back exactly; below, the long way.
    static float shortValue(float sum) {
        constexpr float kWholeFloats = 16777216.0f;
        if (std::fabs(sum) >= kWholeFloats) {
            return sum;
        }
        const long long tenths = tenthsOf(sum);
        const double value = static_cast<double>(tenths < 0 ? -tenths : tenths) / 10.0;
        return static_cast<float>(tenths < 0 ? -value : value);
    }

    // Writes the short text of the sum at `at`, which has room for kShortTextRoom bytes, and
    // returns its end: the tenths' digits but the last ("#": none below one), the separator,
    // the last digit.
    char* writeShortText(float sum, char* at) const {
        const long long tenths = tenthsOf(sum);
        if (tenths < 0) {
            *at++ = '-';
        }
        const auto magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
        unsigned long long whole = magnitude / 10;
        std::size_t digits = 0;
        while (digits < kPowersOfTen.size() && whole >= kPowersOfTen[digits]) {
            ++digits;
        }
        at += digits;
        // Two digits a step, from the last.
        char* digit = at;
        for (; whole >= 10; whole /= 100) {
            const std::size_t pair = static_cast<std::size_t>(whole % 100) * 2;
            *--digit = kDigitPairs[pair + 1];
            *--digit = kDigitPairs[pair];
        }
        if (whole > 0) {
            *--digit = static_cast<char>('0' + whole);
        }
        for (const char c : m_format.decimalSeparator) {
            *at++ = c;
        }
        *at++ = static_cast<char>('0' + magnitude % 10);
        return at;
    }

    // The short text of the sum.
    std::string shortText(float sum) const;

  private:
    // 1, 10, … 10^15: the number of digits of a whole number is the count of those it reaches.
    static constexpr std::array<unsigned long long, 16> kPowersOfTen = [] {
        std::array<unsigned long long, 16> powers{};
        unsigned long long power = 1;
        for (unsigned long long& p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    // "00", "01", … "99", one after the other.
    static constexpr std::array<char, 200> kDigitPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();

    const NumberSeparators& m_format;
    std::string m_zero;
    bool m_shortSeparator;
    bool m_plainShortTexts;
};

}  // namespace tavmeli
