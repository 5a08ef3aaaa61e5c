/*
 * Makes a table of one row per local date from readings at irregular times. The overload for
 * readings drops the missing ones and hands the rest to the other, which sorts them once so that
 * every later lookup can be a binary search. Each day then gets its value at the daily hour from
 * valueAt and its extremes from a scan of that day's readings. The value at the hour and the end
 * of the day are carried into the next turn of the loop.
 */
#include "history/DailyValues.h"

#include <algorithm>

#include "history/LocalDay.h"

namespace tavmeli {
namespace {

struct AtTheHour {
    std::optional<double> level;
    std::optional<double> volume;
};

void sortByTime(std::vector<TimedLevel>& levels) {
    const auto earlier = [](const TimedLevel& a, const TimedLevel& b) {
        return a.takenAt < b.takenAt;
    };
    // The stable sort keeps readings of one time in order of arrival, which valueAt relies on to
    // pick the last of them. Levels already in order cost one pass.
    if (!std::is_sorted(levels.begin(), levels.end(), earlier)) {
        std::stable_sort(levels.begin(), levels.end(), earlier);
    }
}

std::vector<TimedLevel>::const_iterator firstAtOrAfter(const std::vector<TimedLevel>& levels,
                                                       UtcMilliseconds time) {
    return std::lower_bound(
        levels.begin(), levels.end(), time,
        [](const TimedLevel& level, UtcMilliseconds t) { return level.takenAt < t; });
}

std::vector<TimedLevel>::const_iterator firstAfter(const std::vector<TimedLevel>& levels,
                                                   UtcMilliseconds time) {
    return std::upper_bound(
        levels.begin(), levels.end(), time,
        [](UtcMilliseconds t, const TimedLevel& level) { return t < level.takenAt; });
}

AtTheHour valueAt(const std::vector<TimedLevel>& levels, UtcMilliseconds hour,
                  std::int64_t gapMilliseconds) {
    // The search steps past every reading at the hour itself, so the one before this place is the
    // last to arrive at that time, or else the nearest earlier one.
    const auto after = firstAfter(levels, hour);
    if (after != levels.begin() && std::prev(after)->takenAt == hour) {
        const TimedLevel& exact = *std::prev(after);
        return {exact.level, exact.volume};
    }
    // With readings on one side only there is no answer; nothing is extrapolated.
    if (after == levels.begin() || after == levels.end()) {
        return {};
    }
    const TimedLevel& before = *std::prev(after);
    // Each side is measured by itself, and a distance equal to the limit still counts: with 3600
    // seconds, readings at 06:00 and 08:00 give a value for 07:00.
    if (hour - before.takenAt > gapMilliseconds || after->takenAt - hour > gapMilliseconds) {
        return {};
    }
    // The divisor is above zero, as one reading lies before the hour and the other after it. Level
    // 10.0 at 06:40 and 10.3 at 07:10 give a share of 20/30 and 10.2 at 07:00.
    const double share = static_cast<double>(hour - before.takenAt) /
                         static_cast<double>(after->takenAt - before.takenAt);
    AtTheHour value;
    value.level = before.level + (after->level - before.level) * share;
    if (before.volume && after->volume) {
        value.volume = *before.volume + (*after->volume - *before.volume) * share;
    }
    return value;
}

}  // namespace

std::vector<DailyValueRow> dailyValues(std::span<const HistoryReading> readings,
                                       const LocalTimeZone& zone,
                                       const DailyValuesOptions& options) {
    std::vector<TimedLevel> levels;
    levels.reserve(readings.size());
    for (const HistoryReading& reading : readings) {
        if (reading.quality != ReadingQuality::Missing) {
            levels.push_back({reading.takenAt, reading.level, reading.volume});
        }
    }
    return dailyValues(std::move(levels), zone, options);
}

std::vector<DailyValueRow> dailyValues(std::vector<TimedLevel> levels, const LocalTimeZone& zone,
                                       const DailyValuesOptions& options) {
    sortByTime(levels);
    // An open end takes its date from the sorted readings, so it needs at least one. With both
    // dates given, the rows are made even without readings, their values empty.
    if ((!options.from || !options.to) && levels.empty()) {
        return {};
    }
    const CivilDate first =
        options.from ? *options.from : localDateAt(zone, floorSeconds(levels.front().takenAt));
    const CivilDate last =
        options.to ? *options.to : localDateAt(zone, floorSeconds(levels.back().takenAt));
    const std::int64_t firstDay = daysFromCivil(first);
    const std::int64_t lastDay = daysFromCivil(last);
    if (lastDay < firstDay) {
        return {};
    }
    const std::int64_t gapMilliseconds = options.gapLimitSeconds * 1000;
    // The hour is looked up in the zone for each date instead of adding 24 hours, which would
    // drift when the clocks change. The zone counts in seconds, the readings in milliseconds.
    const auto hourOf = [&](std::int64_t day) {
        const CivilDate date = civilFromDays(day);
        return firstInstantAtOrAfter(
                   zone, {date.year, date.month, date.day, options.hour, options.minute, 0}) *
               1000;
    };

    std::vector<DailyValueRow> rows;
    rows.reserve(static_cast<std::size_t>(lastDay - firstDay + 1));
    // The day before the table is valued too, so the first row can have a change when readings
    // reach back that far.
    AtTheHour dayBefore = valueAt(levels, hourOf(firstDay - 1), gapMilliseconds);
    std::int64_t dayStart = localDayBounds(zone, first).start * 1000;
    for (std::int64_t day = firstDay; day <= lastDay; ++day) {
        DailyValueRow row;
        row.date = civilFromDays(day);
        const AtTheHour atHour = valueAt(levels, hourOf(day), gapMilliseconds);
        row.level = atHour.level;
        row.volume = atHour.volume;
        if (atHour.volume && dayBefore.volume) {
            row.change24h = *atHour.volume - *dayBefore.volume;
        }
        const CivilDate next = civilFromDays(day + 1);
        const std::int64_t dayEnd =
            firstInstantAtOrAfter(zone, {next.year, next.month, next.day, 0, 0, 0}) * 1000;
        // A reading exactly at the next midnight belongs to the next day. A day without readings
        // keeps both extremes empty.
        const auto end = firstAtOrAfter(levels, dayEnd);
        for (auto it = firstAtOrAfter(levels, dayStart); it != end; ++it) {
            row.minLevel = row.minLevel ? std::min(*row.minLevel, it->level) : it->level;
            row.maxLevel = row.maxLevel ? std::max(*row.maxLevel, it->level) : it->level;
        }
        rows.push_back(row);
        // Replaced even when it has no volume, so a change never spans more than one day.
        dayBefore = atHour;
        dayStart = dayEnd;
    }
    return rows;
}

}  // namespace tavmeli
