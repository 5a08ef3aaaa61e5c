/*
 * Answers a numeric level with a stored volume or the reason there is none. It compares the level
 * with the first and last elevations, hands one that lies within them to interpolateVolume() and
 * translates the returned status into its own outcome.
 */
#include "query/VolumeAtLevel.h"

#include <cmath>

#include "numbers/NumberText.h"
#include "query/VolumeInterpolation.h"

namespace tavmeli {

LevelVolume volumeAtLevel(double level, const StorageCurve& curve, const NumberSeparators& format,
                          CurveElevationIndex& index) {
    // Has to come first: on an empty curve, size() - 1 below would wrap round to a huge row
    // number.
    if (curve.empty()) {
        return {LevelVolumeOutcome::NoCurve, 0.0};
    }
    // The ends as the interpolation reads them.
    const std::optional<double> minimum = curveElevation(curve, 0, format);
    const std::optional<double> maximum = curveElevation(curve, curve.size() - 1, format);
    if (!minimum || !maximum) {
        return {LevelVolumeOutcome::CurveNotANumber, 0.0};
    }
    // Ordered comparisons with NaN are false, so without its own test a NaN level would pass both
    // range checks.
    if (std::isnan(level) || level < *minimum) {
        return {LevelVolumeOutcome::BelowCurve, 0.0};
    }
    if (level > *maximum) {
        return {LevelVolumeOutcome::AboveCurve, 0.0};
    }
    const VolumeResult result = interpolateVolume(level, curve, format, index);
    switch (result.status) {
        case VolumeStatus::Ok:
            return {LevelVolumeOutcome::Volume, result.volume};
        // A curve whose rows do not rise can leave a level inside its ends without a bracket.
        case VolumeStatus::NoRowAbove:
            return {LevelVolumeOutcome::AboveCurve, 0.0};
        case VolumeStatus::NoRowBelow:
            return {LevelVolumeOutcome::BelowCurve, 0.0};
        case VolumeStatus::NotANumber:
            break;
    }
    return {LevelVolumeOutcome::CurveNotANumber, 0.0};
}

}  // namespace tavmeli
