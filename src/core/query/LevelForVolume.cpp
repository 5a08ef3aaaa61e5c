/*
 * Turns a volume into the level at which the curve holds it, and writes that level as text.
 * update() reads the curve into parallel vectors; levelFor() answers from them by a range check, a
 * bisection and an interpolation, so update() has to come first. queryLevel() drives both, then
 * sends the level text back through queryVolume() with growing precision until the same rounded
 * volume returns.
 */
#include "query/LevelForVolume.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "numbers/NumberText.h"
#include "query/VolumeQuery.h"

namespace tavmeli {
namespace {

constexpr int kMinimumDecimals = 3;
constexpr int kMaximumDecimals = 17;

// The level with the given number of decimals (correctly rounded), with the format's decimal
// separator and without grouping.
std::string fixedText(double value, int decimals, const NumberSeparators& format) {
    // The largest finite double has 309 digits before the point; with a sign, the point and 17
    // decimals that makes 328 characters, so it fits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        return formatShortest(value, format);
    }
    std::string text(buffer, result.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimalSeparator);
    }
    return text;
}

// The shortest text that reads back to the value, with at least three decimals.
std::string exactText(double value, const NumberSeparators& format) {
    std::string text = formatShortest(value, format);
    std::size_t point = text.find(format.decimalSeparator);
    if (point == std::string::npos) {
        // A whole number gets its separator here so that zeros can follow: with a point as the
        // separator, 12 becomes 12.000, and 12.5 becomes 12.500 below.
        text += format.decimalSeparator;
        point = text.size() - format.decimalSeparator.size();
    }
    const std::size_t decimals = text.size() - point - format.decimalSeparator.size();
    if (decimals < kMinimumDecimals) {
        text.append(kMinimumDecimals - decimals, '0');
    }
    return text;
}

}  // namespace

void LevelForVolume::update(const StorageCurve& curve, const NumberSeparators& format) {
    if (m_built && m_revision == curve.revision() && m_format == format) {
        return;
    }
    m_rows = curve.size();
    m_elevations.clear();
    m_volumes.clear();
    m_runningMaximum.clear();
    m_firstVolume.reset();
    m_lastVolume.reset();
    if (!curve.empty()) {
        // The end volumes are read apart from the loop below, which may stop before the last row,
        // because the range check needs both.
        m_firstVolume = toDoubleLocale(curve.front().volume, format);
        m_lastVolume = toDoubleLocale(curve.back().volume, format);
    }
    m_elevations.reserve(curve.size());
    m_volumes.reserve(curve.size());
    m_runningMaximum.reserve(curve.size());
    // The numbers a reading kept for this format, else each text converted here.
    const std::vector<CurveRowNumbers>* numbers = curve.numbers(format);
    const auto kept = [](double value) {
        return std::isnan(value) ? std::nullopt : std::optional<double>(value);
    };
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const std::optional<double> elevation = numbers == nullptr
                                                    ? toDoubleLocale(curve[i].elevation, format)
                                                    : kept((*numbers)[i].elevation);
        const std::optional<double> volume = numbers == nullptr
                                                 ? toDoubleLocale(curve[i].volume, format)
                                                 : kept((*numbers)[i].volume);
        // A row with either cell unreadable adds nothing, so the three vectors keep equal lengths
        // and share their row indexes.
        if (!elevation || !volume) {
            break;
        }
        m_elevations.push_back(*elevation);
        m_volumes.push_back(*volume);
        m_runningMaximum.push_back(
            m_runningMaximum.empty() ? *volume : std::max(m_runningMaximum.back(), *volume));
    }
    m_orderProblem = firstOrderProblem(curve, format);
    m_built = true;
    m_revision = curve.revision();
    m_format = format;
}

LevelAnswer LevelForVolume::levelFor(double volume) const {
    if (m_rows == 0) {
        return {LevelOutcome::NoCurveData, 0.0};
    }
    // Tested before the range, since the end volumes bound the curve only if its volumes never
    // fall.
    if (m_orderProblem) {
        return {LevelOutcome::CurveOutOfOrder, 0.0};
    }
    if (!m_firstVolume || !m_lastVolume) {
        return {LevelOutcome::CurveNotANumber, 0.0};
    }
    if (volume < *m_firstVolume) {
        return {LevelOutcome::BelowMinimum, 0.0};
    }
    if (volume > *m_lastVolume) {
        return {LevelOutcome::AboveMaximum, 0.0};
    }
    // The first row that holds at least the volume: the lowest level of a flat stretch.
    const auto found = std::lower_bound(m_runningMaximum.begin(), m_runningMaximum.end(), volume);
    // The volume is within the ends but beyond the rows that were read: with volumes 100, 200, a
    // text and 400, a volume of 300 ends here.
    if (found == m_runningMaximum.end()) {
        return {LevelOutcome::CurveNotANumber, 0.0};
    }
    const auto b = static_cast<std::size_t>(found - m_runningMaximum.begin());
    // The running maximum rose at row b, so row b's own volume is at least the volume and the
    // row before holds less.
    if (b == 0 || m_volumes[b] == volume) {
        return {LevelOutcome::Level, m_elevations[b]};
    }
    const double c = m_elevations[b - 1];
    const double d = m_elevations[b];
    const double e = m_volumes[b - 1];
    const double f = m_volumes[b];
    // Rows at 10 with 100 and at 12 with 300 give volume 150 the level 10 + 2 * (50 / 200) = 10.5.
    // The divisor is above zero because row b holds more than row b - 1.
    const double level = c + (d - c) * ((volume - e) / (f - e));
    // Negative zero compares equal to 0.0 and is replaced by it, so its sign does not reach the
    // text.
    return {LevelOutcome::Level, level == 0.0 ? 0.0 : level};
}

LevelQueryResult queryLevel(std::string_view volumeText, const StorageCurve& curve,
                            const NumberSeparators& format, LevelForVolume& levels,
                            CurveElevationIndex& elevations) {
    if (volumeText.empty()) {
        return {LevelOutcome::EmptyVolume, {}, {}};
    }
    const std::optional<double> volume = toDoubleLocale(volumeText, format);
    if (!volume) {
        return {LevelOutcome::VolumeNotANumber, {}, {}};
    }
    levels.update(curve, format);
    const LevelAnswer answer = levels.levelFor(*volume);
    if (answer.outcome == LevelOutcome::CurveOutOfOrder) {
        return {answer.outcome, {}, levels.orderProblem()};
    }
    if (answer.outcome != LevelOutcome::Level) {
        return {answer.outcome, {}, {}};
    }
    // As few decimals as give the volume back through the volume query, at least three.
    const std::string wanted = formatFixed3(*volume, format);
    // On a steep curve three decimals can be too coarse: from 10 with 100 to 11 with 10100, volume
    // 3433 lies at 10.3333, but 10.333 gives back 3430, so a fourth decimal is tried.
    for (int decimals = kMinimumDecimals; decimals <= kMaximumDecimals; ++decimals) {
        std::string text = fixedText(answer.level, decimals, format);
        const QueryResult back = queryVolume(text, curve, format, elevations);
        if (back.outcome == QueryOutcome::Volume && back.volumeText == wanted) {
            return {LevelOutcome::Level, std::move(text), {}};
        }
    }
    // No text with up to 17 decimals gave the volume back, so the level is written in its shortest
    // exact form.
    return {LevelOutcome::Level, exactText(answer.level, format), {}};
}

}  // namespace tavmeli
