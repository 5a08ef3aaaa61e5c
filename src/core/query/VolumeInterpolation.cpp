/*
 * Computes the volume at a level by linear interpolation between two neighbouring curve rows,
 * rounded to three decimals. interpolateVolume() brings the index up to date, asks it for the
 * first row above the level and pairs that row with the one before. Cells come through
 * curveElevation() and curveVolume(), which prefer the numbers the curve kept for the format and
 * convert the text otherwise.
 */
#include "query/VolumeInterpolation.h"

#include <cmath>
#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

std::optional<double> keptOrRead(double kept, std::string_view text, bool isKept,
                                 const NumberSeparators& format) {
    if (isKept) {
        return std::isnan(kept) ? std::nullopt : std::optional<double>(kept);
    }
    return toDoubleLocale(text, format);
}

std::optional<double> roundedToThreeDecimals(double value, const NumberSeparators& format) {
    // Rounds by writing the value with three decimals and reading it back, so both steps need the
    // same format.
    return toDoubleLocale(formatFixed3(value, format), format);
}

VolumeResult fromValue(std::optional<double> value) {
    if (!value) {
        return {VolumeStatus::NotANumber, 0};
    }
    return {VolumeStatus::Ok, *value};
}

}  // namespace

std::optional<double> curveElevation(const StorageCurve& curve, std::size_t row,
                                     const NumberSeparators& format) {
    const std::vector<CurveRowNumbers>* kept = curve.numbers(format);
    // The 0.0 only fills the argument when nothing is kept; keptOrRead() then ignores it and
    // converts the text.
    return keptOrRead(kept ? (*kept)[row].elevation : 0.0, curve[row].elevation, kept != nullptr,
                      format);
}

std::optional<double> curveVolume(const StorageCurve& curve, std::size_t row,
                                  const NumberSeparators& format) {
    const std::vector<CurveRowNumbers>* kept = curve.numbers(format);
    return keptOrRead(kept ? (*kept)[row].volume : 0.0, curve[row].volume, kept != nullptr, format);
}

VolumeResult interpolateVolume(double level, const StorageCurve& curve,
                               const NumberSeparators& format, CurveElevationIndex& index) {
    // The top of the curve has no row above it, so it is answered directly.
    if (!curve.empty()) {
        const std::size_t last = curve.size() - 1;
        const std::optional<double> lastElevation = curveElevation(curve, last, format);
        // An unreadable last elevation ends the query here, even when the two rows around the
        // level are readable.
        if (!lastElevation) {
            return {VolumeStatus::NotANumber, 0};
        }
        if (level == *lastElevation) {
            const std::optional<double> lastVolume = curveVolume(curve, last, format);
            return fromValue(lastVolume ? roundedToThreeDecimals(*lastVolume, format)
                                        : std::nullopt);
        }
    }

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
    // Row 0 already lies above the level, so there is no lower row and b - 1 would wrap round.
    if (b == 0) {
        return {VolumeStatus::NoRowBelow, 0};
    }
    const std::optional<double> c = curveElevation(curve, b - 1, format);
    const std::optional<double> d = curveElevation(curve, b, format);
    const std::optional<double> e = curveVolume(curve, b - 1, format);
    const std::optional<double> f = curveVolume(curve, b, format);
    if (!c || !d || !e || !f) {
        return {VolumeStatus::NotANumber, 0};
    }
    // As b is the first row above the level, c <= level < d and the divisor is positive. Rows at
    // 10 with 100 and at 12 with 300 give level 10.5 the volume 100 + 200 * 0.5 / 2 = 150.
    const double v = *e + (*f - *e) * (level - *c) / (*d - *c);
    return fromValue(roundedToThreeDecimals(v, format));
}

}  // namespace tavmeli
