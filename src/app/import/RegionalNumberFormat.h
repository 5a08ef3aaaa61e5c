#pragma once

#include <string>
#include <string_view>

namespace tavmeli {

class LocaleInfo;

// Locale items the import reads by their classic numbers.
inline constexpr int kLocaleDecimalSeparator = 14;
inline constexpr int kLocaleThousandsSeparator = 15;

// The item of the user's locale whose number is given as decimal text; empty for an item that
// cannot be read.
std::string GetLocaleText(const LocaleInfo& locale, std::string_view item);

}  // namespace tavmeli
