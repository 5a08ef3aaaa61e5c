#include "numbers/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "numbers/ShortNumber.h"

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
    return i > digitsStart ? i : 0;
}

// The decimal exponent of the first significant digit of a plain number text ("-0012.5e-3" gives
// -2), the exponent's own digits saturated, so that no text overflows the sum.
long long leadingDigitExponent(std::string_view plain) {
    constexpr long long kSaturated = 1'000'000'000;
    const std::size_t point = plain.find('.');
    const std::size_t exponentAt = plain.find_first_of("eE");
    const std::size_t mantissaEnd =
        exponentAt == std::string_view::npos ? plain.size() : exponentAt;
    const std::size_t integerEnd = std::min(point, mantissaEnd);
    const std::size_t firstSignificant = plain.substr(0, mantissaEnd).find_first_of("123456789");
    if (firstSignificant == std::string_view::npos) {
        return -kSaturated;
    }
    long long magnitude = 0;
    if (firstSignificant < integerEnd) {
        magnitude = static_cast<long long>(integerEnd - firstSignificant) - 1;
    } else {
        magnitude = -static_cast<long long>(firstSignificant - point);
    }
    long long exponent = 0;
    bool negative = false;
    for (std::size_t i = exponentAt == std::string_view::npos ? plain.size() : exponentAt + 1;
         i < plain.size(); ++i) {
        if (plain[i] == '-') {
            negative = true;
        } else if (isDigit(plain[i])) {
            exponent = std::min(exponent * 10 + (plain[i] - '0'), kSaturated);
        }
    }
    return magnitude + (negative ? -exponent : exponent);
}

// Reads the plain form ("-1234.5e3"). A value too large for a double is out of range; one too
// small to represent reads as the nearest double (zero or a subnormal, with its sign).
NumberReading parsePlain(std::string_view plain) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    const bool negative = !plain.empty() && plain[0] == '-';
    if (error == std::errc::result_out_of_range) {
        if (leadingDigitExponent(plain) >= 0) {
            return {NumberStatus::OutOfRange, 0.0};
        }
        return {NumberStatus::Number, negative ? -0.0 : 0.0};
    }
    if (!std::isfinite(value)) {
        return {NumberStatus::OutOfRange, 0.0};
    }
    return {NumberStatus::Number, value};
}

// Reads a whole text by the user's separators into the plain form ("-1234.5e3") that from_chars
// reads, one part after the other.
class LocaleNumberReader {
  public:
    LocaleNumberReader(std::string_view text, const NumberSeparators& format)
        : m_text(text), m_decimal(format.decimalSeparator), m_grouping(format.thousandsSeparator) {
        if (m_grouping == m_decimal) {
            m_grouping = {};
        }
    }

    void readSign() {
        if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
            if (m_text[m_at] == '-') {
                m_plain.push_back('-');
            }
            ++m_at;
        }
    }

    // Digits, either ungrouped or grouped well: a first group of one to three digits, then
    // groups of exactly three, each after a grouping separator. False on any other grouping:
    // such a text is no number, never another number read differently.
    bool readGroupedInteger() {
        bool grouped = false;
        while (m_at < m_text.size()) {
            if (isDigit(m_text[m_at])) {
                m_plain.push_back(m_text[m_at++]);
                ++m_integerDigits;
            } else if (!m_grouping.empty() && m_integerDigits > 0 &&
                       m_text.substr(m_at).starts_with(m_grouping)) {
                if (!grouped && m_integerDigits > 3) {
                    return false;
                }
                grouped = true;
                const std::size_t groupStart = m_at + m_grouping.size();
                std::size_t end = groupStart;
                while (end < m_text.size() && isDigit(m_text[end])) {
                    ++end;
                }
                if (end - groupStart != 3) {
                    return false;
                }
                m_at = groupStart;
            } else {
                break;
            }
        }
        return true;
    }

    void readFraction() {
        if (!m_decimal.empty() && m_text.substr(m_at).starts_with(m_decimal)) {
            m_at += m_decimal.size();
            m_plain.push_back('.');
            while (m_at < m_text.size() && isDigit(m_text[m_at])) {
                m_plain.push_back(m_text[m_at++]);
                ++m_fractionDigits;
            }
        }
    }

    // An optional exponent, which must end the text; false when no digit was read at all or
    // anything else follows.
    bool readExponentToEnd() {
        if (m_integerDigits + m_fractionDigits == 0) {
            return false;
        }
        const std::size_t length = exponentLength(m_text.substr(m_at));
        m_plain.append(m_text.substr(m_at, length));
        m_at += length;
        if (m_at != m_text.size()) {
            return false;
        }
        if (m_integerDigits == 0) {
            m_plain.insert(m_plain.begin() + (m_plain.front() == '-' ? 1 : 0), '0');
        }
        return true;
    }

    const std::string& plainText() const { return m_plain; }

  private:
    std::string_view m_text;
    std::string_view m_decimal;
    std::string_view m_grouping;
    std::size_t m_at = 0;
    std::string m_plain;
    int m_integerDigits = 0;
    int m_fractionDigits = 0;
};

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
    const NumberReading reading = parsePlain(plain);
    if (reading.status == NumberStatus::OutOfRange) {
        const bool negative = plain.front() == '-';
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return reading.value;
}

NumberReading readLocaleNumber(std::string_view text, const NumberSeparators& format) {
    text = trimBlanks(text);
    if (double value = 0.0; readShortNumber(text, format.decimalSeparator, value)) {
        return {NumberStatus::Number, value};
    }
    LocaleNumberReader reader{text, format};
    reader.readSign();
    if (!reader.readGroupedInteger()) {
        return {};
    }
    reader.readFraction();
    if (!reader.readExponentToEnd()) {
        return {};
    }
    return parsePlain(reader.plainText());
}

std::optional<double> toDoubleLocale(std::string_view text, const NumberSeparators& format) {
    const NumberReading reading = readLocaleNumber(text, format);
    if (reading.status != NumberStatus::Number) {
        return std::nullopt;
    }
    return reading.value;
}

std::optional<float> toSingleLocale(std::string_view text, const NumberSeparators& format) {
    const std::optional<double> value = toDoubleLocale(text, format);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace tavmeli
