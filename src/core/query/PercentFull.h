#pragma once

#include <optional>
#include <string>

namespace tavmeli {

// How full the reservoir is: a stored volume over the curve's last (full) volume, in percent.
// No answer when the full volume is not a positive finite number or the volume is not finite.
std::optional<double> percentFull(double volume, double fullVolume);

// "45.2 %": one decimal (halves away from zero), a leading zero below 1, "." as the decimal sign.
std::string formatPercent(double percent);

}  // namespace tavmeli
