/*
 * Checks the text of a column end box against the allowed range and words the hint that shows the
 * expected number format.
 */
#include "import/ColumnEndRules.h"

#include "import/ColumnEnds.h"
#include "numbers/NumberText.h"

namespace tavmeli {

ColumnBoxValue columnBoxValue(std::string_view text) {
    const double number = leadingNumber(text);
    // The limit is tested before rounding, so 80.4 is TooBig; the sign is tested after it, so -0.5
    // rounds to zero and is accepted.
    if (number > kMaxColumnEnd) {
        return {ColumnBoxValue::Verdict::TooBig, 0};
    }
    const double rounded = roundHalfEven(number);
    if (rounded < 0) {
        return {ColumnBoxValue::Verdict::Negative, 0};
    }
    return {ColumnBoxValue::Verdict::Accepted, static_cast<std::int16_t>(rounded)};
}

std::string numberFormatHint(const NumberSeparators& separators) {
    const std::string& thousands = separators.thousandsSeparator;
    const std::string& decimal = separators.decimalSeparator;
    std::string hint = "Data must be of the format= 1";
    hint.append(thousands).append("234").append(thousands).append("567");
    hint.append(decimal).append("89");
    return hint;
}

}  // namespace tavmeli
