#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// Reads the number at the start of the text, independent of the locale: optional blanks, an
// optional sign, digits with "." as the only decimal point and an optional exponent. Reading stops
// at the first character that cannot continue the number; text without a leading number gives 0.
double leadingNumber(std::string_view text);

// Converts the whole text by the user's separators (digit grouping allowed in the integer part,
// surrounding blanks ignored). Fails when any part of the text is not part of the number.
std::optional<double> toDoubleLocale(std::string_view text, const NumberSeparators& format);
std::optional<float> toSingleLocale(std::string_view text, const NumberSeparators& format);

// Nearest integer, a value exactly halfway going to the even neighbour.
double roundHalfEven(double value);
// roundHalfEven, failing when the result does not fit a signed 16-bit integer.
std::optional<std::int16_t> toInt16Rounded(double value);

// "0.000": at least one digit before the decimal separator, exactly three after it, halves away
// from zero, no grouping, a leading minus for negative values.
std::string formatFixed3(double value, const NumberSeparators& format);
// "#.0": one digit after the decimal separator, halves away from zero, no grouping and no leading
// zero below 1 (0.4 gives ".4", zero gives ".0").
std::string formatHashPoint0(double value, const NumberSeparators& format);
// The shortest text that reads back to the same value, in plain digits (never an exponent), with
// the user's decimal separator.
std::string formatShortest(double value, const NumberSeparators& format);

}  // namespace tavmeli
