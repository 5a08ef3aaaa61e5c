#include "numbers/NumberParsing.h"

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
    return i > digitsStart ? i : 0;
}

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

    // Digits, with grouping separators each followed by exactly three digits. False on a group
    // of another length: such a text is no number, never another number read differently.
    bool readGroupedInteger() {
        while (m_at < m_text.size()) {
            if (isDigit(m_text[m_at])) {
                m_plain.push_back(m_text[m_at++]);
                ++m_integerDigits;
            } else if (!m_grouping.empty() && m_integerDigits > 0 &&
                       m_text.substr(m_at).starts_with(m_grouping)) {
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
    return parsePlain(plain);
}

std::optional<double> toDoubleLocale(std::string_view text, const NumberSeparators& format) {
    LocaleNumberReader reader{trimBlanks(text), format};
    reader.readSign();
    if (!reader.readGroupedInteger()) {
        return std::nullopt;
    }
    reader.readFraction();
    if (!reader.readExponentToEnd()) {
        return std::nullopt;
    }
    const double value = parsePlain(reader.plainText());
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> toSingleLocale(std::string_view text, const NumberSeparators& format) {
    const std::optional<double> value = toDoubleLocale(text, format);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

}  // namespace tavmeli
