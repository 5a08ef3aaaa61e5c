#pragma once

#include <optional>
#include <string_view>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// Reads the number at the start of the text, independent of the locale: optional blanks, an
// optional sign, digits with "." as the only decimal point and an optional exponent. Reading stops
// at the first character that cannot continue the number; text without a leading number gives 0.
double leadingNumber(std::string_view text);

enum class NumberStatus {
    NotANumber,  // some part of the text is not part of a number in the format
    Number,
    OutOfRange,  // a number too large for a double
};

struct NumberReading {
    NumberStatus status = NumberStatus::NotANumber;
    double value = 0.0;  // when a Number
    bool operator==(const NumberReading&) const = default;
};

// Reads the whole text by the given separators, strictly: surrounding blanks ignored, an optional
// sign, digits with well-formed grouping (a first group of one to three digits, then groups of
// three), the decimal separator and an optional exponent. A number too small to represent reads
// as the nearest double (zero or a subnormal); one too large is OutOfRange, never infinity.
NumberReading readLocaleNumber(std::string_view text, const NumberSeparators& format);

// readLocaleNumber's value when the text is a number in range.
std::optional<double> toDoubleLocale(std::string_view text, const NumberSeparators& format);
std::optional<float> toSingleLocale(std::string_view text, const NumberSeparators& format);

}  // namespace tavmeli
