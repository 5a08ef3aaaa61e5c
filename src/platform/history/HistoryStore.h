#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/HistoryReading.h"
#include "platform/history/HistoryLocation.h"

namespace tavmeli {

// Which readings a question is about: one reservoir or all, from (inclusive) and to (exclusive).
struct HistoryQuery {
    std::optional<std::string> reservoir;
    std::optional<UtcMilliseconds> from;
    std::optional<UtcMilliseconds> to;
};

// The outcome of a change to the store: ok, or the reason it failed in words for the user.
struct HistoryStoreResult {
    bool ok = true;
    QString problem;
};

// The times, levels and volumes of readings alone, in the order of HistoryStore::readings: what
// a chart of a long period needs. An empty volume is NaN.
struct HistorySeries {
    std::vector<UtcMilliseconds> takenAt;
    std::vector<double> level;
    std::vector<double> volume;
    std::vector<ReadingQuality> quality;
};

// The history of readings in a database. One object is one connection, to be used on the thread
// that opened it (Qt SQL's rule); open another on each thread that needs one. SQLite (WAL mode)
// and PostgreSQL keep the same schema, versioned, migrated forward when opened.
class HistoryStore {
  public:
    virtual ~HistoryStore() = default;

    // Adds the readings in one transaction, in their order; on failure adds none.
    virtual HistoryStoreResult append(std::span<const HistoryReading> readings) = 0;
    // The same, skipping each reading equal in time taken, reservoir, level and source to one
    // stored (or to one earlier in the span); `added` counts those kept.
    virtual HistoryStoreResult appendNew(std::span<const HistoryReading> readings,
                                         std::size_t& added) = 0;

    // The readings asked for, by time taken and then in the order they were added.
    virtual std::vector<HistoryReading> readings(const HistoryQuery& query) = 0;
    // The same, one at a time, for exports too large to hold; stops when `visit` returns false.
    virtual HistoryStoreResult visitReadings(
        const HistoryQuery& query, const std::function<bool(const HistoryReading&)>& visit) = 0;
    // The readings asked for as a series for a chart: the same readings as readings(), read
    // several times faster. Empty when they cannot be read.
    virtual HistorySeries readingSeries(const HistoryQuery& query);
    // The reservoirs that have readings, by name.
    virtual std::vector<std::string> reservoirs() = 0;

    // A number that grows with every reading added, from any process: a window polls it to see
    // a recorder's readings arrive, then asks for the readings added after the number it had.
    virtual std::int64_t lastAddedNumber() = 0;
    virtual std::vector<HistoryReading> readingsAddedAfter(std::int64_t number,
                                                           const HistoryQuery& query) = 0;

    virtual int schemaVersion() = 0;
};

struct HistoryStoreOpening {
    std::unique_ptr<HistoryStore> store;
    QString problem;  // why it could not be opened, when store is empty
};

// Opens (and creates or migrates) the store at the location on the calling thread.
HistoryStoreOpening openHistoryStore(const HistoryLocation& location);

}  // namespace tavmeli
