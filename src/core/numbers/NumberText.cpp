#include "numbers/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavmeli {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Length of an exponent ("e", optional sign, at least one digit) at the start of text; 0 if none.
std::size_t exponentLength(std::string_view text) {
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) {
        return 0;
    }
    std::size_t i = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    // Callers append exactly this many characters, so an incomplete exponent must count as none:
    // in "12e+" no digit follows, the result is 0 and "e+" stays unread.
    return i > digitsStart ? i : 0;
}

// Expects a text without a leading plus, which from_chars does not accept; both callers drop that
// sign while copying.
double parsePlain(const std::string& plain) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        const bool negative = !plain.empty() && plain[0] == '-';
        // Too small rounds to zero, too large to infinity, as the text's magnitude says.
        const bool tiny = plain.find_first_of("123456789") != std::string::npos &&
                          plain.find("e-") != std::string::npos;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    return value;
}

// A finite value as decimal digits without leading zeros: value = 0.digits × 10^intDigits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int intDigits = 0;
};

// Takes a finite value. to_chars without a precision gives the shortest digits that read back to
// the same double: 1234.5 becomes "1.2345e+03", so digits is "12345" and intDigits is 3 + 1 = 4.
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
    // Zero ends up as an empty string with intDigits 0, the form that render and formatShortest
    // test for.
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
    // keep is the number of digits that survive. Working on the shortest digits makes 0.15 a true
    // half, though the stored double lies just below it: with one fraction digit keep is 1, the
    // dropped digit is '5' and the result is 0.2.
    const int keep = d.intDigits + fractionDigits;
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The value is below a tenth of the last place and cannot round up to it. A keep of 0 goes on,
    // because 0.0005 at three places still becomes 0.001.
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
        // All kept digits were 9, or none was kept, so a new leading 1 moves the point: 9.9996 at
        // three places goes from "9999" to "10000" with intDigits 2, which renders as 10.000.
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

// Positions outside the stored digits are zeros on either side: 1200 is "12" with intDigits 4, and
// 0.001 is "1" with intDigits -2, so its fraction starts at position -2.
char digitAt(const DecimalDigits& d, int position) {
    if (position < 0 || position >= static_cast<int>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(position)];
}

std::string render(const DecimalDigits& d, int fractionDigits, bool leadingZero,
                   const NumberSeparators& format) {
    std::string out;
    // A value that rounded to zero has no digits left, so -0.0001 at three places prints as 0.000
    // without a minus.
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

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    std::string plain;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        plain.push_back(text[i++]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            plain.push_back(text[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    const std::size_t expLength = exponentLength(text.substr(i));
    plain.append(text.substr(i, expLength));
    if (plain.front() == '.' || (plain.front() == '-' && plain.size() > 1 && plain[1] == '.')) {
        plain.insert(plain.begin() + (plain.front() == '-' ? 1 : 0), '0');
    }
    return parsePlain(plain);
}

std::optional<double> toDoubleLocale(std::string_view text, const NumberSeparators& format) {
    text = trimBlanks(text);
    const std::string_view decimal = format.decimalSeparator;
    std::string_view grouping = format.thousandsSeparator;
    // If both separators are the same text it counts as the decimal one; the grouping test in the
    // loop below would otherwise take it first.
    if (grouping == decimal) {
        grouping = {};
    }
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    // Integer part: digits, grouping separators each followed by exactly three digits.
    int integerDigits = 0;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++integerDigits;
        } else if (!grouping.empty() && integerDigits > 0 && text.substr(i).starts_with(grouping)) {
            const std::size_t groupStart = i + grouping.size();
            std::size_t j = groupStart;
            while (j < text.size() && isDigit(text[j])) {
                ++j;
            }
            // "1,234" passes, while "1,23" and "1,2345" are refused. Only the separator is skipped
            // here; the three digits are copied by the next passes of the loop.
            if (j - groupStart != 3) {
                return std::nullopt;
            }
            i = groupStart;
        } else {
            break;
        }
    }
    int fractionDigits = 0;
    if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
        i += decimal.size();
        plain.push_back('.');
        while (i < text.size() && isDigit(text[i])) {
            plain.push_back(text[i++]);
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0) {
        return std::nullopt;
    }
    const std::size_t expLength = exponentLength(text.substr(i));
    plain.append(text.substr(i, expLength));
    i += expLength;
    if (i != text.size()) {
        return std::nullopt;
    }
    if (integerDigits == 0) {
        plain.insert(plain.begin() + (plain.front() == '-' ? 1 : 0), '0');
    }
    const double value = parsePlain(plain);
    // An overflowing text such as 1e999 comes back from parsePlain as infinity and counts as no
    // number.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> toSingleLocale(std::string_view text, const NumberSeparators& format) {
    const std::optional<double> value = toDoubleLocale(text, format);
    // Checked in double before narrowing, because converting a value beyond float's range is
    // undefined; 1e39 gives nothing.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floorValue = std::floor(value);
    const double difference = value - floorValue;
    if (difference < 0.5) {
        return floorValue;
    }
    if (difference > 0.5) {
        return floorValue + 1.0;
    }
    // An exact half: 2.5 has floor 2, which is even, and stays 2; -2.5 has floor -3, where fmod
    // gives -1, and goes up to -2.
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::optional<std::int16_t> toInt16Rounded(double value) {
    const double rounded = roundHalfEven(value);
    // Tested after rounding, so -32768.5 still fits as -32768 while 32767.5 rounds to 32768 and
    // fails. NaN fails both comparisons and is refused too.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

std::string formatFixed3(double value, const NumberSeparators& format) {
    return formatRounded(value, 3, true, format);
}

// Leaves out the zero before the separator: 0.25 becomes ".3" under the point format and zero
// becomes ".0".
std::string formatHashPoint0(double value, const NumberSeparators& format) {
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
    // 1234.5 needs 5 - 4 = 1 place and 0.001 needs 1 + 2 = 3; 1200 gives 2 - 4, so the lower bound
    // of 0 applies.
    const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.intDigits);
    return render(d, fraction, true, format);
}

}  // namespace tavmeli
