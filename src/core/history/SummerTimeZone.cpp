/*
 * Adds one hour to a base offset between two changes a year, both compared in UTC, so they fall at
 * the same instant whatever the base offset.
 */
#include "history/SummerTimeZone.h"

#include "history/CivilCalendar.h"

namespace tavmeli {
namespace {

// 01:00 UTC on the last Sunday of the month.
std::int64_t lastSundayOneOClock(int year, int month) {
    const std::int64_t lastDay = daysFromCivil({year, month, daysInMonth(year, month)});
    // Counts back from the month's end: 31 March 2027 is a Wednesday, 3 days after Sunday the
    // 28th.
    const std::int64_t sunday = lastDay - weekdayOfDays(lastDay);
    return sunday * kSecondsPerDay + 3600;
}

}  // namespace

int SummerTimeZone::offsetSecondsAt(std::int64_t utcSeconds) const {
    const int year = civilFromWallSeconds(utcSeconds).year;
    const bool summer =
        utcSeconds >= lastSundayOneOClock(year, 3) && utcSeconds < lastSundayOneOClock(year, 10);
    return m_baseOffsetSeconds + (summer ? 3600 : 0);
}

}  // namespace tavmeli
