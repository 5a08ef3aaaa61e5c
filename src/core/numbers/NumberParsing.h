#pragma once

#include <optional>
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

}  // namespace tavmeli
