#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/CivilCalendar.h"
#include "history/HistoryReading.h"
#include "history/LocalTimeZone.h"

namespace tavmeli {

struct DailyValuesOptions {
    // The local time of day the daily level and volume are taken at.
    int hour = 7;
    int minute = 0;
    // How far from the daily hour the readings around it may lie to be interpolated between.
    std::int64_t gapLimitSeconds = 3600;
    // The first and last local dates of the table (both included); without them, the dates of
    // the first and the last reading.
    std::optional<CivilDate> from;
    std::optional<CivilDate> to;
};

// One local calendar day of the history. Empty values are cells without an answer.
struct DailyValueRow {
    CivilDate date;
    std::optional<double> level;  // at the daily hour
    std::optional<double> volume;
    std::optional<double> minLevel;  // of the readings of that local day
    std::optional<double> maxLevel;
    std::optional<double> change24h;  // volume at the hour less the volume a day before

    friend bool operator==(const DailyValueRow&, const DailyValueRow&) = default;
};

// The daily values of one reservoir's readings, given in any order: one row per local date.
// The level and volume at the daily hour are interpolated linearly in UTC between the last
// reading at or before the hour and the first at or after it, when each lies within the gap limit
// of it; a reading exactly at the hour is the value (of several at that time, the last to arrive).
// On a day the clocks skip the daily hour, it is the instant they go forward; on a day they
// repeat it, its first passage. A volume is interpolated only between two readings that have one.
// Readings marked missing count for nothing. Readings of one time keep their order of arrival.
std::vector<DailyValueRow> dailyValues(std::span<const HistoryReading> readings,
                                       const LocalTimeZone& zone,
                                       const DailyValuesOptions& options = {});

// A reading as the daily values need it: when, the level and the volume.
struct TimedLevel {
    UtcMilliseconds takenAt = 0;
    double level = 0.0;
    std::optional<double> volume;
};

// The same from such levels, in any order (readings of one time in their order of arrival), the
// readings marked missing already left out: for a window that holds only a chart's series.
std::vector<DailyValueRow> dailyValues(std::vector<TimedLevel> levels, const LocalTimeZone& zone,
                                       const DailyValuesOptions& options = {});

}  // namespace tavmeli
