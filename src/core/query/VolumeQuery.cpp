#include "query/VolumeQuery.h"

#include <optional>

#include "numbers/NumberText.h"
#include "query/VolumeInterpolation.h"

namespace tavmeli {
namespace {

// Digits with nothing but signs, separators, an exponent mark and blanks around them: a text meant
// as a number, which deserves a message about the separators rather than about the curve.
bool looksLikeANumber(std::string_view text, const NumberSeparators& format) {
    bool digit = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.front() >= '0' && rest.front() <= '9') {
            digit = true;
            ++i;
        } else if (std::string_view("+-.,eE \t").find(rest.front()) != std::string_view::npos) {
            ++i;
        } else if (!format.decimalSeparator.empty() && rest.starts_with(format.decimalSeparator)) {
            i += format.decimalSeparator.size();
        } else if (!format.thousandsSeparator.empty() &&
                   rest.starts_with(format.thousandsSeparator)) {
            i += format.thousandsSeparator.size();
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace

QueryResult queryVolume(std::string_view levelText, const StorageCurve& curve,
                        const NumberSeparators& format, CurveElevationIndex& index) {
    if (levelText.empty()) {
        return {QueryOutcome::EmptyLevel, {}};
    }
    const NumberReading typed = readLocaleNumber(levelText, format);
    if (typed.status == NumberStatus::OutOfRange) {
        return {QueryOutcome::LevelOutOfRange, {}};
    }
    if (typed.status == NumberStatus::NotANumber && looksLikeANumber(levelText, format)) {
        return {QueryOutcome::LevelNotANumberHere, {}};
    }
    if (curve.empty()) {
        return {QueryOutcome::NoCurveData, {}};
    }
    // The ends are checked with the level the interpolation uses: its strict reading, so that a
    // level with a decimal comma or grouping is judged by the same number it is answered for.
    // Only a text that is no number (" ", "15 m") is checked by its leading number.
    const double checked =
        typed.status == NumberStatus::Number ? typed.value : leadingNumber(levelText);
    const std::optional<double> minimum = curveElevation(curve, 0, format);
    if (!minimum) {
        return {QueryOutcome::CurveNotANumber, {}};
    }
    if (checked < *minimum) {
        return {QueryOutcome::BelowMinimum, {}};
    }
    const std::optional<double> maximum = curveElevation(curve, curve.size() - 1, format);
    if (!maximum) {
        return {QueryOutcome::CurveNotANumber, {}};
    }
    if (checked > *maximum) {
        return {QueryOutcome::AboveMaximum, {}};
    }

    // The strict reading made at the start.
    const std::optional<double> level =
        typed.status == NumberStatus::Number ? std::optional<double>(typed.value) : std::nullopt;
    if (!level) {
        return {QueryOutcome::LevelNotANumber, {}};
    }
    const VolumeResult volume = interpolateVolume(*level, curve, format, index);
    switch (volume.status) {
        case VolumeStatus::Ok:
            return {QueryOutcome::Volume, formatFixed3(volume.volume, format), *level,
                    volume.volume};
        // Neither happens to a level within the ends checked above; outcomes, never a number.
        case VolumeStatus::NoRowAbove:
            return {QueryOutcome::AboveMaximum, {}};
        case VolumeStatus::NoRowBelow:
            return {QueryOutcome::BelowMinimum, {}};
        case VolumeStatus::NotANumber:
            break;
    }
    return {QueryOutcome::CurveNotANumber, {}};
}

}  // namespace tavmeli
