#pragma once

#include <string>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// "0.000": at least one digit before the decimal separator, exactly three after it, halves away
// from zero, no grouping, a leading minus for negative values.
std::string formatFixed3(double value, const NumberSeparators& format);
// "#.0": one digit after the decimal separator, halves away from zero, no grouping and no leading
// zero below 1 (0.4 gives ".4", zero gives ".0").
std::string formatOneDecimal(double value, const NumberSeparators& format);
// The shortest text that reads back to the same value, in plain digits (never an exponent), with
// the user's decimal separator.
std::string formatShortest(double value, const NumberSeparators& format);

}  // namespace tavmeli
