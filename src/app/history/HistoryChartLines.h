#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "chart/ChartAxes.h"
#include "history/HistoryReading.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli {

// The lines of the history chart: x in milliseconds since the epoch, one piece for each stretch
// without a gap (no reading for longer than the gap limit), each reduced to what the plot's pixel
// columns can show, so a spike stays.
struct HistoryChartLines {
    std::vector<std::vector<ChartPoint>> level;
    std::vector<std::vector<ChartPoint>> volume;  // readings with a volume only
};

inline constexpr std::int64_t kDefaultGapLimitMs = 3600LL * 1000;

// The readings in the order of their times; those marked missing are left out.
HistoryChartLines historyChartLines(const HistorySeries& readings, std::int64_t gapLimitMs,
                                    double low, double high, int columns);

// The series of the readings, as the store reads it.
HistorySeries historySeriesOf(std::span<const HistoryReading> readings);

}  // namespace tavmeli
