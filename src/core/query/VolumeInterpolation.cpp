#include "query/VolumeInterpolation.h"

#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {
namespace {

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

VolumeResult interpolateVolume(double level, const TextGrid& grid, const NumberSeparators& format,
                               CurveElevationIndex& index) {
    const auto cell = [&](int row, int col) {
        return toDoubleLocale(grid.textMatrix(row, col), format);
    };

    // The top of the curve has no row above it, so it is answered directly.
    const int last = grid.rows() - 1;
    if (last >= 1) {
        const std::optional<double> lastElevation = cell(last, 0);
        if (!lastElevation) {
            return {VolumeStatus::NotANumber, 0};
        }
        if (level == *lastElevation) {
            const std::optional<double> lastVolume = cell(last, 1);
            return fromValue(lastVolume ? roundedToThreeDecimals(*lastVolume, format)
                                        : std::nullopt);
        }
    }

    index.update(grid, format);
    const CurveElevationIndex::Search above = index.firstRowAbove(level);
    switch (above.kind) {
        case CurveElevationIndex::Kind::NoneAbove:
            return {VolumeStatus::NoRowAbove, 0};
        case CurveElevationIndex::Kind::NotANumber:
            return {VolumeStatus::NotANumber, 0};
        case CurveElevationIndex::Kind::Found:
            break;
    }
    const int b = above.row;
    if (b == 1) {
        return {VolumeStatus::NoRowBelow, 0};
    }
    const std::optional<double> c = cell(b - 1, 0);
    const std::optional<double> d = cell(b, 0);
    const std::optional<double> e = cell(b - 1, 1);
    const std::optional<double> f = cell(b, 1);
    if (!c || !d || !e || !f) {
        return {VolumeStatus::NotANumber, 0};
    }
    const double v = *e + (*f - *e) * (level - *c) / (*d - *c);
    return fromValue(roundedToThreeDecimals(v, format));
}

}  // namespace tavmeli
