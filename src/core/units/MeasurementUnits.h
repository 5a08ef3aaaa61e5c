#pragma once

#include <array>
#include <string>

namespace tavmeli {

// The units the program's captions name. It starts with the metre captions of its first window
// ("Meters", "Cu. Meter"); the units dialog chooses one of the other three.
enum class MeasurementUnits { StartingMetres, Metres, Feet, UserDefined };

// The captions (UTF-8) that name the units.
struct UnitCaptions {
    std::string elevation;
    std::string volume;
};
UnitCaptions unitCaptions(MeasurementUnits units);

// One choice of the units dialog: the option's caption and the units it chooses.
struct UnitChoice {
    const char* optionCaption;
    MeasurementUnits units;
};

// The three choices, by option index. There is no unit of one's own: the last choice sets fixed
// captions.
inline constexpr std::array<UnitChoice, 3> kUnitChoices{{
    {"Meter", MeasurementUnits::Metres},
    {"Feet", MeasurementUnits::Feet},
    {"User defined units", MeasurementUnits::UserDefined},
}};

// "Meter & Cu. meter"
std::string unitsSummary(MeasurementUnits units);

}  // namespace tavmeli
