#include "history/LocalTimeZone.h"

#include <array>

#include "history/CivilCalendar.h"

namespace tavmeli {

CivilTime civilTimeAt(const LocalTimeZone& zone, std::int64_t utcSeconds) {
    return civilFromWallSeconds(utcSeconds + zone.offsetSecondsAt(utcSeconds));
}

std::optional<std::int64_t> utcSecondsOf(const LocalTimeZone& zone, const CivilTime& local) {
    const std::int64_t wall = wallSeconds(local);
    // The offsets in force a day before and a day after cover both sides of any change of the
    // clocks near this wall time; each gives the instant it would be, kept when the zone agrees.
    const std::array<int, 3> candidates = {zone.offsetSecondsAt(wall - kSecondsPerDay),
                                           zone.offsetSecondsAt(wall),
                                           zone.offsetSecondsAt(wall + kSecondsPerDay)};
    std::optional<std::int64_t> earliest;
    for (const int offset : candidates) {
        const std::int64_t instant = wall - offset;
        if (zone.offsetSecondsAt(instant) != offset) {
            continue;
        }
        if (!earliest || instant < *earliest) {
            earliest = instant;
        }
    }
    return earliest;
}

}  // namespace tavmeli
