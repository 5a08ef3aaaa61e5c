/*
 * Looks up a decimal or thousands separator in the user's locale by an item number given as text.
 */
#include "app/import/RegionalNumberFormat.h"

#include <charconv>

#include "platform/LocaleInfo.h"

namespace tavmeli {

std::string GetLocaleText(const LocaleInfo& locale, std::string_view item) {
    int number = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    // Parsing stops at the first non-digit, so "14x" yields 14 but leaves end short and is
    // refused.
    if (error != std::errc{} || end != item.data() + item.size()) {
        return {};
    }
    switch (number) {
        case kLocaleDecimalSeparator:
            return locale.numberSeparators().decimalSeparator;
        case kLocaleThousandsSeparator:
            return locale.numberSeparators().thousandsSeparator;
        default:
            return {};
    }
}

}  // namespace tavmeli
