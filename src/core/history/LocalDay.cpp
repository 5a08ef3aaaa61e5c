#include "history/LocalDay.h"

#include <optional>

namespace tavmeli {

std::int64_t firstInstantAtOrAfter(const LocalTimeZone& zone, const CivilTime& local) {
    if (const std::optional<std::int64_t> instant = utcSecondsOf(zone, local)) {
        return *instant;
    }
    // A skipped wall time: the clocks went forward at some instant between the wall time read at
    // the offset after the change and at the offset before it; find the first instant that
    // already shows a later wall time.
    const std::int64_t wall = wallSeconds(local);
    std::int64_t low = wall - zone.offsetSecondsAt(wall + kSecondsPerDay);
    std::int64_t high = wall - zone.offsetSecondsAt(wall - kSecondsPerDay);
    if (low > high) {
        std::swap(low, high);
    }
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (middle + zone.offsetSecondsAt(middle) > wall) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

LocalDayBounds localDayBounds(const LocalTimeZone& zone, const CivilDate& date) {
    const CivilDate next = civilFromDays(daysFromCivil(date) + 1);
    return {firstInstantAtOrAfter(zone, {date.year, date.month, date.day, 0, 0, 0}),
            firstInstantAtOrAfter(zone, {next.year, next.month, next.day, 0, 0, 0})};
}

CivilDate localDateAt(const LocalTimeZone& zone, std::int64_t utcSeconds) {
    const CivilTime time = civilTimeAt(zone, utcSeconds);
    return {time.year, time.month, time.day};
}

}  // namespace tavmeli
