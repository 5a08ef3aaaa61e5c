#pragma once

#include <string>

namespace tavmeli {

// The user's number separators, passed in explicitly so that every number rule can be exercised
// under "." and "," conventions within one process. Texts are UTF-8.
struct NumberSeparators {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";

    static NumberSeparators point() { return {".", ","}; }
    static NumberSeparators comma() { return {",", "."}; }

    bool operator==(const NumberSeparators&) const = default;
};

}  // namespace tavmeli
