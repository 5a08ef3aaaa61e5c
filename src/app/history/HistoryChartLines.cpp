#include "app/history/HistoryChartLines.h"

#include "chart/ChartDecimation.h"

namespace tavmeli {
namespace {

// Cuts the points into pieces wherever two neighbours lie further apart than the limit.
std::vector<std::vector<ChartPoint>> piecesOf(const std::vector<ChartPoint>& points,
                                              double gapLimit, double low, double high,
                                              int columns) {
    std::vector<std::vector<ChartPoint>> pieces;
    std::size_t start = 0;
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

HistoryChartLines historyChartLines(std::span<const HistoryReading> readings,
                                    std::int64_t gapLimitMs, double low, double high, int columns) {
    std::vector<ChartPoint> levels;
    std::vector<ChartPoint> volumes;
    levels.reserve(readings.size());
    volumes.reserve(readings.size());
    for (const HistoryReading& reading : readings) {
        if (reading.quality == ReadingQuality::Missing) {
            continue;
        }
        const auto x = static_cast<double>(reading.takenAt);
        levels.push_back({x, reading.level});
        if (reading.volume) {
            volumes.push_back({x, *reading.volume});
        }
    }
    const auto gap = static_cast<double>(gapLimitMs);
    return {piecesOf(levels, gap, low, high, columns), piecesOf(volumes, gap, low, high, columns)};
}

}  // namespace tavmeli
