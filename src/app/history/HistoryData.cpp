/*
 * Reads snapshots of the history from the store for the window's background jobs. A load goes in
 * two steps: the first finds the reservoir and the query and reads the light series, the second
 * copies that snapshot and adds the full readings. A poll later copies the finished snapshot and
 * merges in what the store has gained, using the last added number as its mark. Each function
 * opens the store anew and passes a failure on as a problem text, except the poll, which returns
 * null.
 */
#include "app/history/HistoryData.h"

#include <algorithm>
#include <cmath>

#include "app/history/HistoryChartLines.h"
#include "platform/history/SystemTimeZone.h"

namespace tavmeli {
namespace {

CivilDate civilOf(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

// Splits the minute of the day into hour and minute: 450 gives 7 and 30. The dates are passed on
// only for a period between two valid dates; otherwise from and to keep the defaults of the
// options.
DailyValuesOptions dailyOptionsOf(const HistoryPeriod& period, int dailyMinute) {
    DailyValuesOptions options;
    options.hour = dailyMinute / 60;
    options.minute = dailyMinute % 60;
    if (period.kind == HistoryPeriodKind::BetweenDates && period.from.isValid() &&
        period.to.isValid()) {
        options.from = civilOf(period.from);
        options.to = civilOf(period.to);
    }
    return options;
}

// The daily values from the chart's series alone, so the table shows with the chart, without
// waiting for the whole readings.
std::vector<DailyValueRow> dailyValuesOfSeries(const HistorySeries& series,
                                               const HistoryPeriod& period, int dailyMinute) {
    if (series.takenAt.empty()) {
        return {};
    }
    std::vector<TimedLevel> levels;
    levels.reserve(series.takenAt.size());
    for (std::size_t i = 0; i < series.takenAt.size(); ++i) {
        if (series.quality[i] == ReadingQuality::Missing) {
            continue;
        }
        const double volume = series.volume[i];
        // The series marks a missing volume with NaN, while the daily values take an empty
        // optional for it.
        levels.push_back({series.takenAt[i], series.level[i],
                          std::isnan(volume) ? std::nullopt : std::optional<double>(volume)});
    }
    const SystemTimeZone zone;
    return dailyValues(std::move(levels), zone, dailyOptionsOf(period, dailyMinute));
}

}  // namespace

std::vector<DailyValueRow> dailyValuesOf(const std::vector<HistoryReading>& readings,
                                         const HistoryPeriod& period, int dailyMinute) {
    if (readings.empty()) {
        return {};
    }
    const SystemTimeZone zone;
    return dailyValues(readings, zone, dailyOptionsOf(period, dailyMinute));
}

std::shared_ptr<const HistoryData> loadHistorySeries(const HistoryRequest& request) {
    auto data = std::make_shared<HistoryData>();
    HistoryStoreOpening opened = openHistoryStore(request.location);
    if (!opened.store) {
        data->problem = opened.problem;
        data->complete = true;
        return data;
    }
    HistoryStore& store = *opened.store;
    // The number first: a reading added while the rest is read comes with the next poll.
    data->lastNumber = store.lastAddedNumber();
    data->reservoirs = store.reservoirs();
    const auto& names = data->reservoirs;
    // A reservoir asked for by a name the store does not have falls back to the first one, so the
    // snapshot's name can differ from the request's.
    if (std::find(names.begin(), names.end(), request.reservoir) != names.end()) {
        data->reservoir = request.reservoir;
    } else if (!names.empty()) {
        data->reservoir = names.front();
    }
    if (data->reservoir.empty()) {
        // With no reservoir there are no readings to follow, so the snapshot is already finished.
        data->complete = true;
        return data;
    }
    const SystemTimeZone zone;
    // The query is kept in the snapshot so that the later read of the readings and the polls use
    // the same bounds, whatever the time is by then.
    data->query = historyQueryFor(request.period, data->reservoir, request.now, zone);
    data->series = store.readingSeries(data->query);
    data->days = dailyValuesOfSeries(data->series, request.period, request.dailyMinute);
    return data;
}

std::shared_ptr<const HistoryData> loadHistoryReadings(
    const HistoryRequest& request, const std::shared_ptr<const HistoryData>& series) {
    // Works on a copy, because the window may be showing the series snapshot meanwhile. A snapshot
    // with a problem or without a reservoir comes back marked complete, without the store being
    // opened again.
    auto data = std::make_shared<HistoryData>(*series);
    data->complete = true;
    if (data->reservoir.empty() || !data->problem.isEmpty()) {
        return data;
    }
    HistoryStoreOpening opened = openHistoryStore(request.location);
    if (!opened.store) {
        data->problem = opened.problem;
        return data;
    }
    // Readings added since the series was read wait for the next poll, so the two agree.
    HistoryQuery query = data->query;
    data->readings = opened.store->readings(query);
    if (data->readings.size() != data->series.takenAt.size()) {
        data->series = historySeriesOf(data->readings);
        data->days = dailyValuesOf(data->readings, request.period, request.dailyMinute);
    }
    return data;
}

std::shared_ptr<const HistoryData> loadHistory(const HistoryRequest& request) {
    return loadHistoryReadings(request, loadHistorySeries(request));
}

std::shared_ptr<const HistoryData> pollHistory(const HistoryRequest& request,
                                               const std::shared_ptr<const HistoryData>& shown) {
    HistoryStoreOpening opened = openHistoryStore(request.location);
    if (!opened.store) {
        return nullptr;
    }
    HistoryStore& store = *opened.store;
    const std::int64_t last = store.lastAddedNumber();
    if (last <= shown->lastNumber) {
        return nullptr;
    }
    auto data = std::make_shared<HistoryData>(*shown);
    data->lastNumber = last;
    data->reservoirs = store.reservoirs();
    if (data->reservoir.empty()) {
        // The first readings of an empty store: shown as a first reading would show them.
        return loadHistory(request);
    }
    // The bounds are those of the shown snapshot, so the start of a period such as the last week
    // does not move on with each poll.
    std::vector<HistoryReading> added = store.readingsAddedAfter(shown->lastNumber, data->query);
    // The new readings lie outside the query, for example in another reservoir. The copy still
    // carries the new number and the list of reservoirs, so the next poll does not look at them
    // again.
    if (added.empty()) {
        return data;
    }
    // Compares with the latest reading held: if that was taken at 100, additions at 120 and 110
    // need only be sorted among themselves and appended, while one at 90 calls for a sort of the
    // whole list.
    const bool inOrder =
        data->readings.empty() ||
        std::all_of(added.begin(), added.end(), [&](const HistoryReading& reading) {
            return reading.takenAt >= data->readings.back().takenAt;
        });
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.takenAt < b.takenAt; });
    data->readings.insert(data->readings.end(), std::make_move_iterator(added.begin()),
                          std::make_move_iterator(added.end()));
    if (!inOrder) {
        // The sort is stable, so readings taken at the same time stay in the order they were
        // added.
        std::stable_sort(data->readings.begin(), data->readings.end(),
                         [](const auto& a, const auto& b) { return a.takenAt < b.takenAt; });
    }
    data->series = historySeriesOf(data->readings);
    data->days = dailyValuesOf(data->readings, request.period, request.dailyMinute);
    return data;
}

}  // namespace tavmeli
