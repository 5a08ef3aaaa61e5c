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

// The level checked against the first and the last row's elevation (equal passes), the first
// row's read first; nothing when it lies within them.
std::optional<QueryOutcome> endsRefusal(double level, const StorageCurve& curve,
                                        const NumberSeparators& format) {
    const std::optional<double> minimum = curveElevation(curve, 0, format);
    if (!minimum) {
        return QueryOutcome::CurveNotANumber;
    }
    if (level < *minimum) {
        return QueryOutcome::BelowMinimum;
    }
    const std::optional<double> maximum = curveElevation(curve, curve.size() - 1, format);
    if (!maximum) {
        return QueryOutcome::CurveNotANumber;
    }
    if (level > *maximum) {
        return QueryOutcome::AboveMaximum;
    }
    return std::nullopt;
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
    if (typed.status == NumberStatus::Number) {
        return queryVolumeAt(typed.value, curve, format, index);
    }
    if (curve.empty()) {
        return {QueryOutcome::NoCurveData, {}};
    }
    // Only a text that is no number (" ", "15 m") is checked by its leading number, so that its
    // message tells where it lies against the curve.
    const double checked = leadingNumber(levelText);
    return {endsRefusal(checked, curve, format).value_or(QueryOutcome::LevelNotANumber), {}};
}

QueryResult queryVolumeAt(double level, const StorageCurve& curve, const NumberSeparators& format,
                          CurveElevationIndex& index) {
    if (curve.empty()) {
        return {QueryOutcome::NoCurveData, {}};
    }
    // The ends are checked with the level the interpolation uses: the strict reading of a typed
    // level, so that a level with a decimal comma or grouping is judged by the same number it is
    // answered for.
    if (const std::optional<QueryOutcome> refused = endsRefusal(level, curve, format)) {
        return {*refused, {}};
    }
    const VolumeResult volume = interpolateVolume(level, curve, format, index);
    switch (volume.status) {
        case VolumeStatus::Ok:
            return {QueryOutcome::Volume, formatFixed3(volume.volume, format), level,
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
