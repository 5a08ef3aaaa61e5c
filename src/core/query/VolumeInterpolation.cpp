/*
 * Finds the volume at a level, either straight from the last row or by interpolating between the
 * first row above the level and the row before it. The index supplies the row number, and the
 * cells themselves are read again from the curve. Both paths end in the same three-decimal
 * rounding.
 */
#include "query/VolumeInterpolation.h"

#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

// Writing and reading back with one format makes the number equal to its displayed text. A failed
// reading comes back empty and fromValue turns it into NotANumber.
std::optional<double> roundedToThreeDecimals(double value, const NumberSeparators& format) {
    return toDoubleLocale(formatFixed3(value, format), format);
}

VolumeResult fromValue(std::optional<double> value) {
    if (!value) {
        return {VolumeStatus::NotANumber, 0};
    }
    return {VolumeStatus::Ok, *value};
}

}  // namespace

VolumeResult interpolateVolume(double level, const StorageCurve& curve,
                               const NumberSeparators& format, CurveElevationIndex& index) {
    const auto number = [&](std::string_view text) { return toDoubleLocale(text, format); };

    // The top of the curve has no row above it, so it is answered directly.
    if (!curve.empty()) {
        const std::optional<double> lastElevation = number(curve.back().elevation);
        if (!lastElevation) {
            return {VolumeStatus::NotANumber, 0};
        }
        if (level == *lastElevation) {
            const std::optional<double> lastVolume = number(curve.back().volume);
            return fromValue(lastVolume ? roundedToThreeDecimals(*lastVolume, format)
                                        : std::nullopt);
        }
    }

    // The update has to precede the search, because the caller's index may have been built for
    // another curve or format.
    index.update(curve, format);
    const CurveElevationIndex::Search above = index.firstRowAbove(level);
    switch (above.kind) {
        case CurveElevationIndex::Kind::NoneAbove:
            return {VolumeStatus::NoRowAbove, 0};
        case CurveElevationIndex::Kind::NotANumber:
            return {VolumeStatus::NotANumber, 0};
        case CurveElevationIndex::Kind::Found:
            break;
    }
    const std::size_t b = above.row;
    // Without this check b - 1 would wrap round, as the row number is unsigned.
    if (b == 0) {
        return {VolumeStatus::NoRowBelow, 0};
    }
    const std::optional<double> c = number(curve[b - 1].elevation);
    const std::optional<double> d = number(curve[b].elevation);
    const std::optional<double> e = number(curve[b - 1].volume);
    const std::optional<double> f = number(curve[b].volume);
    if (!c || !d || !e || !f) {
        return {VolumeStatus::NotANumber, 0};
    }
    // With c at or below the level and d above it, the divisor is positive. For rows (100, 2000)
    // and (102, 2600), level 100.5 gives 2000 + 600 * 0.5 / 2 = 2150.
    const double v = *e + (*f - *e) * (level - *c) / (*d - *c);
    return fromValue(roundedToThreeDecimals(v, format));
}

}  // namespace tavmeli
