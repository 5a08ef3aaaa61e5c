#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/history/HistoryPeriod.h"
#include "history/DailyValues.h"
#include "history/HistoryReading.h"
#include "platform/history/HistoryLocation.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli {

// What the History window shows, read from the store in the background: an immutable snapshot.
struct HistoryData {
    std::vector<std::string> reservoirs;
    std::string reservoir;  // the one shown; empty when the store has none
    HistoryQuery query;
    // The readings' times, levels and volumes, for the chart: read first, so it shows at once.
    HistorySeries series;
    // The readings themselves, by time taken, then in the order they were added; read after the
    // series (complete is false until then).
    std::vector<HistoryReading> readings;
    bool complete = false;
    std::vector<DailyValueRow> days;
    std::int64_t lastNumber = 0;
    QString problem;  // why the store could not be read, when it could not
};

// What to read: where, which reservoir (the first there is when it has no readings), the period.
struct HistoryRequest {
    HistoryLocation location;
    std::string reservoir;
    HistoryPeriod period;
    UtcMilliseconds now = 0;
    int dailyMinute = 7 * 60;
};

// Opens the store on the calling thread and reads the period's series for the chart.
std::shared_ptr<const HistoryData> loadHistorySeries(const HistoryRequest& request);
// The same snapshot with the period's readings and daily values.
std::shared_ptr<const HistoryData> loadHistoryReadings(
    const HistoryRequest& request, const std::shared_ptr<const HistoryData>& series);
// Both at once.
std::shared_ptr<const HistoryData> loadHistory(const HistoryRequest& request);

// The shown snapshot with the readings added to the store since it was read (a recorder's too);
// null when nothing was added.
std::shared_ptr<const HistoryData> pollHistory(const HistoryRequest& request,
                                               const std::shared_ptr<const HistoryData>& shown);

// The daily values of the readings, at the daily hour, over the period's dates.
std::vector<DailyValueRow> dailyValuesOf(const std::vector<HistoryReading>& readings,
                                         const HistoryPeriod& period, int dailyMinute);

}  // namespace tavmeli
