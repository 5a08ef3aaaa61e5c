/*
 * Converts between calendar dates, day counts from 1970-01-01 and seconds of a wall clock, in
 * whole numbers only. The seconds functions add or split off the time of day around the two date
 * conversions, which undo each other for real dates. The conversions do not check their fields;
 * isValidCivilTime does that.
 */
#include "history/CivilCalendar.h"

namespace tavmeli {
namespace {

// C++ division drops the fraction towards zero; this one rounds down, so -1 / 86400 gives -1 and
// what is left over stays at or above zero for times before 1970.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// The well-known era arithmetic: 400-year eras of 146097 days, years starting in March so that
// the leap day falls at the end.
std::int64_t daysFromCivil(const CivilDate& date) {
    // January and February belong to the year before, as the last months of a year starting in
    // March.
    const std::int64_t y = date.month <= 2 ? std::int64_t{date.year} - 1 : date.year;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    // The days before a month counted from March as 0: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // The leap days are taken out before dividing by 365, so the era's last day, 146096, becomes
    // 145999 and still falls in year 399.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

int weekdayOfDays(std::int64_t days) {
    // 1970-01-01 was a Thursday.
    const std::int64_t weekday = (days + 4) % 7;
    // The remainder keeps the sign of a negative day: day -5 gives -1, which becomes 6, Saturday.
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

int daysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t wallSeconds(const CivilTime& time) {
    return daysFromCivil({time.year, time.month, time.day}) * kSecondsPerDay +
           std::int64_t{time.hour} * 3600 + std::int64_t{time.minute} * 60 + time.second;
}

CivilTime civilFromWallSeconds(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t rest = seconds - days * kSecondsPerDay;
    const CivilDate date = civilFromDays(days);
    return {date.year,
            date.month,
            date.day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60),
            static_cast<int>(rest % 60)};
}

bool isValidCivilTime(const CivilTime& time) {
    return time.month >= 1 && time.month <= 12 && time.day >= 1 &&
           time.day <= daysInMonth(time.year, time.month) && time.hour >= 0 && time.hour <= 23 &&
           time.minute >= 0 && time.minute <= 59 && time.second >= 0 && time.second <= 59;
}

}  // namespace tavmeli
