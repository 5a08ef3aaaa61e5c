#pragma once

#include <optional>
#include <string>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// How full the reservoir is: a stored volume over the curve's last (full) volume, in percent.
// No answer when the full volume is not a positive finite number or the volume is not finite.
std::optional<double> percentFull(double volume, double fullVolume);

// "45.2 %": one decimal (halves away from zero), a leading zero below 1, the given decimal sign
// ("." unless told otherwise, whatever the process's locale).
std::string formatPercent(double percent,
                          const NumberSeparators& format = NumberSeparators::point());

}  // namespace tavmeli
