/*
 * Turns a history series into the pieces of line the chart draws. The series is first sorted into
 * level points and volume points; each set is then cut at its long gaps and every piece is reduced
 * on its own for the plot's width.
 */
#include "app/history/HistoryChartLines.h"

#include <cmath>

#include "chart/ChartDecimation.h"

namespace tavmeli {
namespace {

// Cuts the points into pieces wherever two neighbours lie further apart than the limit.
std::vector<std::vector<ChartPoint>> piecesOf(const std::vector<ChartPoint>& points,
                                              double gapLimit, double low, double high,
                                              int columns) {
    std::vector<std::vector<ChartPoint>> pieces;
    std::size_t start = 0;
    // Runs one step past the last point so that the final piece is closed too; with no points it
    // does not run at all. With times 0, 10 and 5000 and a limit of 3600 the pieces are 0 to 10
    // and 5000 alone.
    for (std::size_t k = 1; k <= points.size(); ++k) {
        if (k == points.size() || points[k].x - points[k - 1].x > gapLimit) {
            const std::vector<ChartPoint> piece(points.begin() + static_cast<std::ptrdiff_t>(start),
                                                points.begin() + static_cast<std::ptrdiff_t>(k));
            pieces.push_back(decimateForColumns(piece, low, high, columns));
            start = k;
        }
    }
    return pieces;
}

}  // namespace

HistoryChartLines historyChartLines(const HistorySeries& readings, std::int64_t gapLimitMs,
                                    double low, double high, int columns) {
    std::vector<ChartPoint> levels;
    std::vector<ChartPoint> volumes;
    const std::size_t count = readings.takenAt.size();
    levels.reserve(count);
    volumes.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (readings.quality[k] == ReadingQuality::Missing) {
            continue;
        }
        const auto x = static_cast<double>(readings.takenAt[k]);
        levels.push_back({x, readings.level[k]});
        // A NaN volume is left out of the volume line only, so that line can break where the level
        // line runs on.
        if (!std::isnan(readings.volume[k])) {
            volumes.push_back({x, readings.volume[k]});
        }
    }
    const auto gap = static_cast<double>(gapLimitMs);
    return {piecesOf(levels, gap, low, high, columns), piecesOf(volumes, gap, low, high, columns)};
}

HistorySeries historySeriesOf(std::span<const HistoryReading> readings) {
    HistorySeries series;
    series.takenAt.reserve(readings.size());
    series.level.reserve(readings.size());
    series.volume.reserve(readings.size());
    series.quality.reserve(readings.size());
    for (const HistoryReading& reading : readings) {
        series.takenAt.push_back(reading.takenAt);
        series.level.push_back(reading.level);
        // NaN stands for a reading without a volume, which keeps the four vectors the same length
        // and matched by index.
        series.volume.push_back(reading.volume.value_or(std::nan("")));
        series.quality.push_back(reading.quality);
    }
    return series;
}

}  // namespace tavmeli
