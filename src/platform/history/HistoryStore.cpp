/*
 * Holds the parts of the history store that do not depend on SQL: a chart series built by visiting
 * readings one by one, and the opening of a store behind its interface.
 */
#include "platform/history/HistoryStore.h"

#include <cmath>

#include "platform/history/SqlHistoryStore.h"

namespace tavmeli {

HistorySeries HistoryStore::readingSeries(const HistoryQuery& query) {
    HistorySeries series;
    visitReadings(query, [&](const HistoryReading& reading) {
        series.takenAt.push_back(reading.takenAt);
        series.level.push_back(reading.level);
        // An absent volume still takes a place, so one index means the same reading in all four
        // vectors.
        series.volume.push_back(reading.volume.value_or(std::nan("")));
        series.quality.push_back(reading.quality);
        return true;
    });
    return series;
}

HistoryStoreOpening openHistoryStore(const HistoryLocation& location) {
    auto store = std::make_unique<SqlHistoryStore>(location);
    if (!store->problem().isEmpty()) {
        return {nullptr, store->problem()};
    }
    return {std::move(store), {}};
}

}  // namespace tavmeli
