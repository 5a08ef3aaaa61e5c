#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// A plain number written with "." as the decimal sign, as the gauge and the program's own files
// write them: an optional sign, digits and an optional fraction ("3.152", "-0.5", ".5", "12."),
// nothing else (no blanks, no grouping, no exponent).
std::optional<double> readDotNumber(std::string_view text);

// The shortest "." text in plain digits that reads back to the same value ("12.5", "-3").
std::string formatDotNumber(double value);

}  // namespace tavmeli
