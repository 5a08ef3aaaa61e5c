#pragma once

#include <array>
#include <string>

namespace tavmeli {

// One choice of the units dialog: the option's caption and the unit texts it sets.
struct UnitChoice {
    const char* optionCaption;
    const char* elevationUnit;
    const char* volumeUnit;
};

// The three choices, by option index. There is no unit of one's own: the last choice sets fixed
// texts.
inline constexpr std::array<UnitChoice, 3> kUnitChoices{{
    {"Meter", "Meter", "Cu. meter"},
    {"Feet", "Feet", "Cu. feet"},
    {"User defined units", "Unit", "Cu. unit"},
}};

// "Meter & Cu. meter"
inline std::string unitsSummary(const std::string& elevationUnit, const std::string& volumeUnit) {
    return elevationUnit + " & " + volumeUnit;
}

}  // namespace tavmeli
