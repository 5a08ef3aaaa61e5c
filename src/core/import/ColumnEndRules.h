#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// What the column editor's number box makes of its text: a leading number (0 for none), rounded
// halves to even, accepted within 0 to the scroll bars' maximum.
struct ColumnBoxValue {
    enum class Verdict { Accepted, TooBig, Negative } verdict = Verdict::Accepted;
    std::int16_t columnEnd = 0;
};

ColumnBoxValue columnBoxValue(std::string_view text);

// "Data must be of the format= 1,234,567.89" with the user's separators.
std::string numberFormatHint(const NumberSeparators& separators);

}  // namespace tavmeli
