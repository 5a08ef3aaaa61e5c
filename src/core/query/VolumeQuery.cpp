#include "query/VolumeQuery.h"

#include "numbers/NumberText.h"
#include "query/VolumeInterpolation.h"

namespace tavmeli {

QueryResult queryVolume(std::string_view levelText, const StorageCurve& curve,
                        const NumberSeparators& format, CurveElevationIndex& index) {
    if (levelText.empty()) {
        return {QueryOutcome::EmptyLevel, {}};
    }
    if (curve.empty()) {
        return {QueryOutcome::NoCurveData, {}};
    }
    // The checks read only the level's leading number, whatever the locale.
    const double checked = leadingNumber(levelText);
    const std::optional<double> minimum = toDoubleLocale(curve.front().elevation, format);
    if (!minimum) {
        return {QueryOutcome::CurveNotANumber, {}};
    }
    if (checked < *minimum) {
        return {QueryOutcome::BelowMinimum, {}};
    }
    const std::optional<double> maximum = toDoubleLocale(curve.back().elevation, format);
    if (!maximum) {
        return {QueryOutcome::CurveNotANumber, {}};
    }
    if (checked > *maximum) {
        return {QueryOutcome::AboveMaximum, {}};
    }

    const std::optional<double> level = toDoubleLocale(levelText, format);
    if (!level) {
        return {QueryOutcome::LevelNotANumber, {}};
    }
    const VolumeResult volume = interpolateVolume(*level, curve, format, index);
    switch (volume.status) {
        case VolumeStatus::Ok:
            return {QueryOutcome::Volume, formatFixed3(volume.volume, format)};
        // Where the two readings of the level differ (a decimal comma, grouping), the
        // locale-aware level can lie outside the curve although its leading number did not.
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
