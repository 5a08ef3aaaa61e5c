/*
 * Holds a running sum as text with one decimal and as the float that this text reads back as, so
 * the value carries the rounding of the text. set either rounds the sum to whole tenths and
 * derives both from that integer, or formats the text and reads it again; m_short tells value()
 * which of the two results is current. The separators are held by reference and must outlive the
 * object.
 */
#include "import/OneDecimalSum.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "import/CumulativeCurveBuilder.h"
#include "numbers/NumberFormatting.h"
#include "numbers/NumberText.h"

namespace tavmeli {

// Reads digits with exactly one decimal directly: "12.5" gathers 125 tenths and gives 12.5. Any
// other form, such as one with group separators, goes whole to toSingleLocale.
std::optional<float> readWrittenVolume(std::string_view text, const NumberSeparators& format) {
    const std::string_view decimal = format.decimalSeparator;
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    // The length is tested before the separator's place is worked out, which would otherwise wrap
    // below zero. The limit of 16 digits keeps tenths well inside 64 bits.
    if (decimal.empty() || digits.size() < decimal.size() + 1 ||
        digits.substr(digits.size() - 1 - decimal.size(), decimal.size()) != decimal ||
        digits.size() - decimal.size() > 16) {
        return toSingleLocale(text, format);
    }
    std::int64_t tenths = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == digits.size() - 1 - decimal.size()) {
            // Steps to the separator's last byte; the loop's own increment passes it.
            i += decimal.size() - 1;
            continue;
        }
        if (digits[i] < '0' || digits[i] > '9') {
            return toSingleLocale(text, format);
        }
        tenths = tenths * 10 + (digits[i] - '0');
    }
    const double value = static_cast<double>(tenths) / 10.0;
    return static_cast<float>(negative ? -value : value);
}

OneDecimalSum::OneDecimalSum(const NumberSeparators& format) : m_format(format) {
    // The starting text has a digit before the separator, while set(0) on the short path writes
    // none.
    m_text = "0" + format.decimalSeparator + "0";
    m_short = takesShortPath(format);
    if (!m_short) {
        m_slowValue = readWrittenVolume(m_text, format);
    }
}

bool OneDecimalSum::takesShortPath(const NumberSeparators& format) {
    return !format.decimalSeparator.empty() && format.decimalSeparator.size() <= kMaxSeparator;
}

std::optional<long long> OneDecimalSum::shortTenths(float sum) {
    const double tenths = static_cast<double>(sum) * 10.0;
    // Written as a negated comparison so that NaN takes the long path too, as do infinities; below
    // the limit llround cannot overflow.
    if (!(std::fabs(tenths) < kShortLimit)) {
        return std::nullopt;
    }
    return std::llround(tenths);
}

// Divides in double, applies the sign and then narrows, the same steps as readWrittenVolume, so
// that both give the same float.
float OneDecimalSum::valueOfTenths(long long tenths) {
    const auto magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
    const double value = static_cast<double>(magnitude) / 10.0;
    return static_cast<float>(tenths < 0 ? -value : value);
}

std::optional<float> OneDecimalSum::value() const {
    return m_short ? std::optional<float>(m_value) : m_slowValue;
}

void OneDecimalSum::set(float sum) {
    if (m_short) {
        if (const std::optional<long long> tenths = shortTenths(sum)) {
            writeShort(*tenths);
            return;
        }
    }
    m_text = formatOneDecimal(static_cast<double>(sum), m_format);
    m_slowValue = readWrittenVolume(m_text, m_format);
    // Nothing sets this back, so later sums take the long path as well.
    m_short = false;
}

// With "." as separator, -1234 gives "-123.4" and 5 gives ".5". The digits are filled from the
// back, and no terminating zero is written.
std::size_t OneDecimalSum::writeTenths(long long tenths, std::string_view separator, char* out) {
    const auto magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
    char digits[24];
    char* const last = digits + sizeof digits;
    char* first = last;
    *--first = static_cast<char>('0' + magnitude % 10);
    for (unsigned long long whole = magnitude / 10; whole > 0; whole /= 10) {
        *--first = static_cast<char>('0' + whole % 10);
    }
    // "#.0" writes no digit before the separator for a volume under one.
    char* at = out;
    if (tenths < 0) {
        *at++ = '-';
    }
    const auto whole = static_cast<std::size_t>(last - first - 1);
    std::memcpy(at, first, whole);
    at += whole;
    std::memcpy(at, separator.data(), separator.size());
    at += separator.size();
    *at++ = last[-1];
    return static_cast<std::size_t>(at - out);
}

void OneDecimalSum::writeShort(long long tenths) {
    // A rounded sum is at most 10^15 tenths: 16 digits and a minus, which fit in kMostDigits.
    char text[kMostDigits + kMaxSeparator];
    m_text.assign(text, writeTenths(tenths, m_format.decimalSeparator, text));
    m_value = valueOfTenths(tenths);
}

}  // namespace tavmeli
