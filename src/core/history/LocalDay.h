#pragma once

#include <cstdint>

#include "history/CivilCalendar.h"
#include "history/LocalTimeZone.h"

namespace tavmeli {

// The first UTC instant whose local wall time is the given one or later: the wall time's own
// instant (the first of two in the repeated hour), or, for a wall time the clocks skip, the
// instant they go forward.
std::int64_t firstInstantAtOrAfter(const LocalTimeZone& zone, const CivilTime& local);

// A local calendar day as UTC seconds: from its first instant (inclusive) to the next day's
// (exclusive); 23 or 25 hours long on the days the clocks change.
struct LocalDayBounds {
    std::int64_t start = 0;
    std::int64_t end = 0;
};
LocalDayBounds localDayBounds(const LocalTimeZone& zone, const CivilDate& date);

// The local calendar date of a UTC instant.
CivilDate localDateAt(const LocalTimeZone& zone, std::int64_t utcSeconds);

}  // namespace tavmeli
