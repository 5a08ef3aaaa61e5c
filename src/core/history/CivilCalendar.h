#pragma once

#include <cstdint>
#include <tuple>

#include "history/LocalTimeZone.h"

namespace tavmeli {

// A calendar date without a time, as the daily values name their days.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
    friend bool operator<(const CivilDate& a, const CivilDate& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    }
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t daysFromCivil(const CivilDate& date);
CivilDate civilFromDays(std::int64_t days);
// 0 for Sunday to 6 for Saturday.
int weekdayOfDays(std::int64_t days);
int daysInMonth(int year, int month);

// The wall time read as if it were UTC: seconds since the epoch of that wall clock.
std::int64_t wallSeconds(const CivilTime& time);
CivilTime civilFromWallSeconds(std::int64_t seconds);

// Whether the fields name a real date and time (February 30th or 24:00 do not).
bool isValidCivilTime(const CivilTime& time);

}  // namespace tavmeli
