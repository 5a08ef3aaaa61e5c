#include "numbers/DecimalSign.h"

#include <algorithm>

#include "numbers/NumberFormatting.h"

namespace tavmeli {

NumberSeparators separatorsOf(DecimalSign sign) {
    return sign == DecimalSign::Comma ? NumberSeparators::comma() : NumberSeparators::point();
}

DecimalSign decimalSignOf(const NumberSeparators& userFormat) {
    return userFormat.decimalSeparator == "," ? DecimalSign::Comma : DecimalSign::Point;
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text holds a "." or a ",": a plain loop, which a string search for either of two
// characters is much slower than on short cells.
bool holdsSeparator(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; });
}

// The common cell, an optional minus, digits, one separator, digits ("-100.5", "2500,500"), told
// without reading it: with its own sign it is a number; with the other sign the separator is
// grouping, which holds only for one to three digits before it and exactly three after.
std::optional<SignHint> simpleCellHint(std::string_view text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    std::size_t separatorAt = std::string_view::npos;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            continue;
        }
        if ((text[i] != '.' && text[i] != ',') || separatorAt != std::string_view::npos) {
            return std::nullopt;
        }
        separatorAt = i;
    }
    if (separatorAt == std::string_view::npos || separatorAt == start) {
        return std::nullopt;
    }
    const std::size_t before = separatorAt - start;
    const std::size_t after = text.size() - separatorAt - 1;
    const bool alsoGrouping = before <= 3 && after == 3;
    if (alsoGrouping) {
        // Zero reads as zero both ways.
        const bool zero =
            std::all_of(text.begin(), text.end(), [](char c) { return c < '1' || c > '9'; });
        if (zero) {
            return SignHint::None;
        }
        return text[separatorAt] == '.' ? SignHint::PointOrGrouping : SignHint::CommaOrGrouping;
    }
    return text[separatorAt] == '.' ? SignHint::Point : SignHint::Comma;
}

}  // namespace

SignHint decimalSignHint(std::string_view text) {
    if (!holdsSeparator(text)) {
        return SignHint::None;
    }
    if (const std::optional<SignHint> simple = simpleCellHint(text)) {
        return *simple;
    }
    const NumberReading point = readLocaleNumber(text, NumberSeparators::point());
    const NumberReading comma = readLocaleNumber(text, NumberSeparators::comma());
    const bool isPoint = point.status != NumberStatus::NotANumber;
    const bool isComma = comma.status != NumberStatus::NotANumber;
    if (isPoint && isComma) {
        if (point == comma) {
            return SignHint::None;
        }
        // Read both ways, the text holds one kind of separator only: a "," before a "." groups
        // with "." as the decimal sign, and the other way round.
        return text.find('.') != std::string_view::npos ? SignHint::PointOrGrouping
                                                        : SignHint::CommaOrGrouping;
    }
    if (isPoint) {
        return SignHint::Point;
    }
    return isComma ? SignHint::Comma : SignHint::None;
}

void DecimalSignVote::add(SignHint hint) {
    switch (hint) {
        case SignHint::Point:
            ++m_point;
            break;
        case SignHint::Comma:
            ++m_comma;
            break;
        case SignHint::PointOrGrouping:
            ++m_pointOrGrouping;
            break;
        case SignHint::CommaOrGrouping:
            ++m_commaOrGrouping;
            break;
        case SignHint::None:
            break;
    }
}

std::optional<DecimalSign> DecimalSignVote::decided() const {
    if (m_point > m_comma) {
        return DecimalSign::Point;
    }
    if (m_comma > m_point) {
        return DecimalSign::Comma;
    }
    return std::nullopt;
}

std::optional<DecimalSign> DecimalSignVote::sign() const {
    if (const std::optional<DecimalSign> majority = decided()) {
        return majority;
    }
    // A tie of deciding cells shows both signs in use: no sign.
    if (m_point != 0 || m_comma != 0) {
        return std::nullopt;
    }
    if (m_pointOrGrouping != 0 && m_commaOrGrouping == 0) {
        return DecimalSign::Point;
    }
    if (m_commaOrGrouping != 0 && m_pointOrGrouping == 0) {
        return DecimalSign::Comma;
    }
    return std::nullopt;
}

namespace {

CellReading fromReading(const NumberReading& reading, DecimalSign sign) {
    switch (reading.status) {
        case NumberStatus::Number:
            return {CellStatus::Number, reading.value, sign};
        case NumberStatus::OutOfRange:
            return {CellStatus::OutOfRange, 0.0, sign};
        case NumberStatus::NotANumber:
            break;
    }
    return {CellStatus::NotANumber, 0.0, sign};
}

// The two signs' separators, made once: a file's reading asks for them for every cell.
const NumberSeparators& separatorsFor(DecimalSign sign) {
    static const NumberSeparators point = NumberSeparators::point();
    static const NumberSeparators comma = NumberSeparators::comma();
    return sign == DecimalSign::Comma ? comma : point;
}

// A cell of a file whose sign was decided; the hint is needed only for a cell that is no number
// with that sign, so it is worked out only then.
template <class Hint>
CellReading readWithFileSign(std::string_view text, DecimalSign fileSign, Hint&& hint) {
    const NumberReading own = readLocaleNumber(text, separatorsFor(fileSign));
    if (own.status == NumberStatus::NotANumber) {
        const SignHint found = hint();
        if (found == SignHint::Point || found == SignHint::Comma) {
            return {CellStatus::OtherSign, 0.0, fileSign};
        }
    }
    return fromReading(own, fileSign);
}

}  // namespace

CellReading readCell(std::string_view text, std::optional<DecimalSign> fileSign) {
    if (fileSign) {
        return readWithFileSign(text, *fileSign, [text] { return decimalSignHint(text); });
    }
    return readCell(text, fileSign, decimalSignHint(text));
}

CellReading readCell(std::string_view text, std::optional<DecimalSign> fileSign, SignHint hint) {
    if (fileSign) {
        return readWithFileSign(text, *fileSign, [hint] { return hint; });
    }
    switch (hint) {
        case SignHint::PointOrGrouping:
        case SignHint::CommaOrGrouping:
            return {CellStatus::Ambiguous, 0.0, DecimalSign::Point};
        case SignHint::Comma:
            return fromReading(readLocaleNumber(text, separatorsFor(DecimalSign::Comma)),
                               DecimalSign::Comma);
        case SignHint::Point:
        case SignHint::None:
            break;
    }
    return fromReading(readLocaleNumber(text, separatorsFor(DecimalSign::Point)),
                       DecimalSign::Point);
}

std::string cellTextInUserFormat(std::string_view text, const CellReading& reading,
                                 const NumberSeparators& userFormat) {
    const NumberSeparators& from = separatorsFor(reading.sign);
    // The userFormat reads with the very separators the number was read with: the same value.
    if (reading.status != CellStatus::Number || userFormat == from || !holdsSeparator(text)) {
        return std::string(text);
    }
    const NumberReading asUser = readLocaleNumber(text, userFormat);
    if (reading.status != CellStatus::Number ||
        (asUser.status == NumberStatus::Number && asUser.value == reading.value)) {
        return std::string(text);
    }
    const char decimal = from.decimalSeparator.front();
    const char grouping = from.thousandsSeparator.front();
    std::string converted;
    converted.reserve(text.size() + userFormat.decimalSeparator.size());
    for (const char c : text) {
        if (c == decimal) {
            converted += userFormat.decimalSeparator;
        } else if (c != grouping) {
            converted += c;
        }
    }
    const NumberReading check = readLocaleNumber(converted, userFormat);
    if (check.status == NumberStatus::Number && check.value == reading.value) {
        return converted;
    }
    return formatShortest(reading.value, userFormat);
}

}  // namespace tavmeli
