/*
 * Works out a stored volume as a percentage of the full volume and writes a percentage with one
 * decimal and the caller's decimal sign.
 */
#include "query/PercentFull.h"

#include <charconv>
#include <cmath>

namespace tavmeli {

std::optional<double> percentFull(double volume, double fullVolume) {
    if (!std::isfinite(volume) || !std::isfinite(fullVolume) || fullVolume <= 0.0) {
        return std::nullopt;
    }
    return volume / fullVolume * 100.0;
}

std::string formatPercent(double percent, const NumberSeparators& format) {
    // Rounding here, before to_chars, settles halves away from zero: 6.25 goes to 62.5, then 63,
    // and is written as 6.3.
    double tenths = std::round(percent * 10.0) / 10.0;
    if (tenths == 0.0) {
        tenths = 0.0;  // no "-0.0 %"
    }
    // to_chars, unlike printf, ignores the process's numeric locale, so the sign stays ".".
    char text[64];
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, tenths, std::chars_format::fixed, 1);
    std::string written(text, end.ptr);
    written.replace(written.find('.'), 1, format.decimalSeparator);
    return written + " %";
}

}  // namespace tavmeli
