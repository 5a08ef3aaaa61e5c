/*
 * Checks dailyValues, which turns readings into one row per local day: level and volume at a set
 * daily hour, the day's lowest and highest level, and the change in volume since the day before.
 * The tests, except the last, hand tables of cases to runCases, which builds readings from the
 * short At entries, calls dailyValues with a zone and compares the rows column by column. Readings
 * are given in UTC while rows are dated in local time, so the tables exercise the zone conversion
 * as well. The last test calls localDayBounds and firstInstantAtOrAfter directly.
 */
#include "history/DailyValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "history/FixedOffsetZone.h"
#include "history/LocalDay.h"
#include "history/SummerTimeZone.h"

namespace tavmeli {
namespace {

using Value = std::optional<double>;
constexpr std::nullopt_t kEmpty = std::nullopt;

// A reading at a UTC wall time "YYYY-MM-DD hh:mm".
struct At {
    CivilTime utc;
    double level;
    Value volume;
    // Good by default, so a table entry names a quality only when the case is about one.
    ReadingQuality quality = ReadingQuality::Good;
};

CivilTime utc(int month, int day, int hour, int minute) {
    return {2027, month, day, hour, minute, 0};
}

// Keeps the order of the list and sets the arrival time equal to the time taken, so among readings
// of one time only their position tells which came later.
std::vector<HistoryReading> readingsOf(const std::vector<At>& list) {
    std::vector<HistoryReading> readings;
    for (const At& at : list) {
        HistoryReading reading;
        // wallSeconds gives seconds, while a reading's times are in milliseconds.
        reading.takenAt = wallSeconds(at.utc) * 1000;
        reading.arrivedAt = reading.takenAt;
        reading.level = at.level;
        reading.volume = at.volume;
        reading.quality = at.quality;
        readings.push_back(reading);
    }
    return readings;
}

// Filled by position in the tables, so the order of the fields matters. The two levels after the
// volume are the extremes of the day's readings, and change24h is a difference of volumes, not of
// levels.
struct Expected {
    CivilDate date;
    Value level;
    Value volume;
    Value minLevel;
    Value maxLevel;
    Value change24h;
};

// Passes when both are empty. If only one is, ASSERT leaves this helper before either value is
// read, and the caller goes on to the next column.
void expectNear(const Value& actual, const Value& expected, const std::string& what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9) << what;
    }
}

struct Case {
    std::string name;
    std::vector<At> readings;
    DailyValuesOptions options;
    std::vector<Expected> rows;
};

// Leaves the range of dates unset; the rows then run from the day of the first reading to the day
// of the last.
DailyValuesOptions at(int hour, int minute, std::int64_t gapSeconds = 3600) {
    DailyValuesOptions options;
    options.hour = hour;
    options.minute = minute;
    options.gapLimitSeconds = gapSeconds;
    return options;
}

// Keeps the default daily hour and gap limit. Both dates are included, and a day in the range
// without readings still gets its row.
DailyValuesOptions between(CivilDate from, CivilDate to) {
    DailyValuesOptions options;
    options.from = from;
    options.to = to;
    return options;
}

void runCases(const std::vector<Case>& cases, const LocalTimeZone& zone) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DailyValueRow> rows =
            dailyValues(readingsOf(c.readings), zone, c.options);
        // The loop below indexes the expected rows by the actual count, so the sizes must match
        // first. A mismatch leaves runCases, and the remaining cases of that table are not run.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Expected& e = c.rows[i];
            EXPECT_EQ(rows[i].date, e.date) << i;
            expectNear(rows[i].level, e.level, "level");
            expectNear(rows[i].volume, e.volume, "volume");
            expectNear(rows[i].minLevel, e.minLevel, "min");
            expectNear(rows[i].maxLevel, e.maxLevel, "max");
            expectNear(rows[i].change24h, e.change24h, "change");
        }
    }
}

// Central European time: 07:00 local is 06:00 UTC in winter, 05:00 UTC in summer.
TEST(DailyValues, InterpolationAndGapLimits) {
    // The value is weighted by time: with readings at 05:45 and 06:45 UTC, 06:00 lies 15 of 60
    // minutes along, so the level is 10 + 0.25 * 4 = 11 and the volume 100 + 0.25 * 40 = 110.
    const CivilDate jan10{2027, 1, 10};
    // The gap limit holds for each side of the hour on its own, and the limit itself still counts.
    // Readings at 05:00 and 07:00 UTC are two hours apart but 3600 seconds from 06:00 each, so
    // they interpolate; 04:59 is 3660 seconds away, and the value stays empty. The day's lowest
    // and highest level do not depend on the limit. A missing reading counts in neither: its 99.0
    // must not become the maximum.
    runCases(
        {
            {"between two readings",
             {{utc(1, 10, 5, 30), 10.0, 100.0}, {utc(1, 10, 6, 30), 12.0, 120.0}},
             {},
             {{jan10, 11.0, 110.0, 10.0, 12.0, kEmpty}}},
            {"a quarter of the way",
             {{utc(1, 10, 5, 45), 10.0, 100.0}, {utc(1, 10, 6, 45), 14.0, 140.0}},
             {},
             {{jan10, 11.0, 110.0, 10.0, 14.0, kEmpty}}},
            {"a reading at the hour is the value",
             {{utc(1, 10, 5, 0), 9.0, 90.0},
              {utc(1, 10, 6, 0), 11.5, 115.0},
              {utc(1, 10, 9, 0), 8.0, 80.0}},
             {},
             {{jan10, 11.5, 115.0, 8.0, 11.5, kEmpty}}},
            {"both exactly at the gap limit",
             {{utc(1, 10, 5, 0), 10.0, 100.0}, {utc(1, 10, 7, 0), 12.0, 120.0}},
             {},
             {{jan10, 11.0, 110.0, 10.0, 12.0, kEmpty}}},
            {"one beyond the gap limit",
             {{utc(1, 10, 4, 59), 10.0, 100.0}, {utc(1, 10, 6, 30), 12.0, 120.0}},
             {},
             {{jan10, kEmpty, kEmpty, 10.0, 12.0, kEmpty}}},
            {"a shorter gap limit",
             {{utc(1, 10, 5, 30), 10.0, 100.0}, {utc(1, 10, 6, 30), 12.0, 120.0}},
             at(7, 0, 29 * 60),
             {{jan10, kEmpty, kEmpty, 10.0, 12.0, kEmpty}}},
            {"only readings before the hour",
             {{utc(1, 10, 5, 30), 10.0, 100.0}},
             {},
             {{jan10, kEmpty, kEmpty, 10.0, 10.0, kEmpty}}},
            {"another daily hour",
             {{utc(1, 10, 16, 0), 10.0, 100.0}, {utc(1, 10, 17, 0), 12.0, 120.0}},
             at(17, 30),
             {{jan10, 11.0, 110.0, 10.0, 12.0, kEmpty}}},
            {"an empty volume interpolates the level only",
             {{utc(1, 10, 5, 30), 10.0, kEmpty}, {utc(1, 10, 6, 30), 12.0, 120.0}},
             {},
             {{jan10, 11.0, kEmpty, 10.0, 12.0, kEmpty}}},
            {"readings marked missing count for nothing",
             {{utc(1, 10, 5, 30), 10.0, 100.0},
              {utc(1, 10, 6, 0), 99.0, 990.0, ReadingQuality::Missing},
              {utc(1, 10, 6, 30), 12.0, 120.0}},
             {},
             {{jan10, 11.0, 110.0, 10.0, 12.0, kEmpty}}},
        },
        SummerTimeZone(3600));
}

// The change compares daily volumes of neighbouring days: 104.5 - 100 = 4.5 on 11 January, where
// the levels differ by 0.5 only. The empty 12th leaves the 13th without a change, as there is no
// value to subtract.
TEST(DailyValues, DaysChangesAndRanges) {
    // A range limits the rows, not the readings used: the reading of 9 January yields no row, yet
    // gives the 10th its change of 97 - 100 = -3. In the midnight case, 23:30 UTC on the 9th is
    // 00:30 local on the 10th and 22:59 UTC is 23:59, so both belong to the 10th.
    runCases(
        {
            {"change over 24 hours, a day without readings between",
             {{utc(1, 10, 6, 0), 10.0, 100.0},
              {utc(1, 11, 6, 0), 10.5, 104.5},
              {utc(1, 13, 6, 0), 9.0, 90.0}},
             {},
             {{{2027, 1, 10}, 10.0, 100.0, 10.0, 10.0, kEmpty},
              {{2027, 1, 11}, 10.5, 104.5, 10.5, 10.5, 4.5},
              {{2027, 1, 12}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
              {{2027, 1, 13}, 9.0, 90.0, 9.0, 9.0, kEmpty}}},
            {"the first day's change reaches back before the range",
             {{utc(1, 9, 6, 0), 10.0, 100.0}, {utc(1, 10, 6, 0), 10.2, 97.0}},
             between({2027, 1, 10}, {2027, 1, 11}),
             {{{2027, 1, 10}, 10.2, 97.0, 10.2, 10.2, -3.0},
              {{2027, 1, 11}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}},
            {"a range without readings",
             {},
             between({2027, 1, 10}, {2027, 1, 10}),
             {{{2027, 1, 10}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}},
            {"local midnight bounds the day, not UTC's",
             {{utc(1, 9, 23, 30), 7.0, 70.0}, {utc(1, 10, 22, 59), 8.0, 80.0}},
             {},
             {{{2027, 1, 10}, kEmpty, kEmpty, 7.0, 8.0, kEmpty}}},
        },
        SummerTimeZone(3600));
}

// 28 March 2027 has 23 hours (local 00:00 is 23:00 UTC the day before, the next midnight 22:00
// UTC); 31 October has 25 (from 22:00 UTC on the 30th to 23:00 UTC on the 31st).
TEST(DailyValues, DaysOfTwentyThreeAndTwentyFiveHours) {
    // A day includes its first instant and excludes the next midnight. In spring the readings at
    // 23:00 and 21:59 UTC count, while those at 22:59 and 22:00 fall on the neighbouring days, so
    // the extremes are 1.0 and 2.0 and not 5.0 or 6.0.
    const CivilDate spring{2027, 3, 28};
    // The change goes from one daily hour to the next even when they are not 24 hours apart: 06:00
    // UTC on 27 March to 05:00 UTC on the 28th is 23 hours, and the change is 25 - 10 = 15.
    const CivilDate autumn{2027, 10, 31};
    runCases(
        {
            {"spring: 07:00 is 05:00 UTC",
             {{utc(3, 28, 4, 0), 1.0, 10.0}, {utc(3, 28, 6, 0), 3.0, 30.0}},
             {},
             {{spring, 2.0, 20.0, 1.0, 3.0, kEmpty}}},
            {"spring: the day's bounds",
             {{utc(3, 27, 22, 59), 5.0, 50.0},
              {utc(3, 27, 23, 0), 1.0, 10.0},
              {utc(3, 28, 21, 59), 2.0, 20.0},
              {utc(3, 28, 22, 0), 6.0, 60.0}},
             between(spring, spring),
             {{spring, kEmpty, kEmpty, 1.0, 2.0, kEmpty}}},
            {"spring: a skipped daily hour is the instant the clocks go forward",
             {{utc(3, 28, 1, 0), 4.0, 40.0}},
             at(2, 30),
             {{spring, 4.0, 40.0, 4.0, 4.0, kEmpty}}},
            {"spring: change across the short day",
             {{utc(3, 27, 6, 0), 1.0, 10.0}, {utc(3, 28, 5, 0), 2.0, 25.0}},
             {},
             {{{2027, 3, 27}, 1.0, 10.0, 1.0, 1.0, kEmpty}, {spring, 2.0, 25.0, 2.0, 2.0, 15.0}}},
            {"autumn: 07:00 is 06:00 UTC",
             {{utc(10, 31, 5, 30), 1.0, 10.0}, {utc(10, 31, 6, 30), 3.0, 30.0}},
             {},
             {{autumn, 2.0, 20.0, 1.0, 3.0, kEmpty}}},
            {"autumn: the day's bounds",
             {{utc(10, 30, 21, 59), 5.0, 50.0},
              {utc(10, 30, 22, 0), 1.0, 10.0},
              {utc(10, 31, 22, 59), 2.0, 20.0},
              {utc(10, 31, 23, 0), 6.0, 60.0}},
             between(autumn, autumn),
             {{autumn, kEmpty, kEmpty, 1.0, 2.0, kEmpty}}},
            {"autumn: a repeated daily hour is its first passage",
             {{utc(10, 31, 0, 30), 4.0, 40.0}, {utc(10, 31, 1, 30), 9.0, 90.0}},
             at(2, 30),
             {{autumn, 4.0, 40.0, 4.0, 9.0, kEmpty}}},
        },
        SummerTimeZone(3600));
}

// At one time, the last to arrive stands for the time when it is at or before the hour, and the
// first when it is after. Before: 3.0 and 5.0 give 4.0, where the earlier 1.0 would give 3.0.
// After: 1.0 and 3.0 give 2.0, where 9.0 would give 5.0. The extremes still take in all of them.
TEST(DailyValues, ReadingsOutOfOrderAndAtOneTime) {
    // In the last case, sorting by time must be stable: 2.0 and 3.0 share 06:00 UTC, and 3.0 must
    // stay the later one. Its volume of 30 then gives the next day's change of 70 - 30 = 40.
    const CivilDate jan10{2027, 1, 10};
    runCases(
        {
            {"two at the hour: the last to arrive",
             {{utc(1, 10, 6, 0), 5.0, 50.0}, {utc(1, 10, 6, 0), 6.0, 60.0}},
             {},
             {{jan10, 6.0, 60.0, 5.0, 6.0, kEmpty}}},
            {"two before the hour: from the last to arrive",
             {{utc(1, 10, 5, 30), 1.0, 10.0},
              {utc(1, 10, 5, 30), 3.0, 30.0},
              {utc(1, 10, 6, 30), 5.0, 50.0}},
             {},
             {{jan10, 4.0, 40.0, 1.0, 5.0, kEmpty}}},
            {"two after the hour: to the first to arrive",
             {{utc(1, 10, 5, 30), 1.0, 10.0},
              {utc(1, 10, 6, 30), 3.0, 30.0},
              {utc(1, 10, 6, 30), 9.0, 90.0}},
             {},
             {{jan10, 2.0, 20.0, 1.0, 9.0, kEmpty}}},
            {"out of order, ties keep their order",
             {{utc(1, 11, 6, 0), 7.0, 70.0},
              {utc(1, 10, 6, 30), 5.0, 50.0},
              {utc(1, 10, 6, 0), 2.0, 20.0},
              {utc(1, 10, 5, 30), 1.0, 10.0},
              {utc(1, 10, 6, 0), 3.0, 30.0}},
             {},
             {{jan10, 3.0, 30.0, 1.0, 5.0, kEmpty}, {{2027, 1, 11}, 7.0, 70.0, 7.0, 7.0, 40.0}}},
        },
        FixedOffsetZone(3600));
}

TEST(DailyValues, LocalDayBoundsAndSkippedTimes) {
    const SummerTimeZone berlin(3600);
    struct Case {
        CivilDate date;
        CivilTime start;
        // Length of the local day, from its midnight to the next.
        std::int64_t hours;
    };
    const std::vector<Case> cases{
        {{2027, 3, 27}, utc(3, 26, 23, 0), 24},
        {{2027, 3, 28}, utc(3, 27, 23, 0), 23},
        {{2027, 10, 31}, utc(10, 30, 22, 0), 25},
        {{2027, 11, 1}, utc(10, 31, 23, 0), 24},
    };
    for (const Case& c : cases) {
        const LocalDayBounds bounds = localDayBounds(berlin, c.date);
        EXPECT_EQ(bounds.start, wallSeconds(c.start)) << c.date.day;
        EXPECT_EQ(bounds.end - bounds.start, c.hours * 3600) << c.date.day;
    }
    // Every wall time in the skipped hour leads to the same instant, 01:00 UTC, however far into
    // the hour it lies.
    EXPECT_EQ(firstInstantAtOrAfter(berlin, {2027, 3, 28, 2, 0, 0}), wallSeconds(utc(3, 28, 1, 0)));
    EXPECT_EQ(firstInstantAtOrAfter(berlin, {2027, 3, 28, 2, 59, 59}),
              wallSeconds(utc(3, 28, 1, 0)));
    // 03:00:01 does happen, one second after the clocks go forward, so it is converted exactly and
    // not moved.
    EXPECT_EQ(firstInstantAtOrAfter(berlin, {2027, 3, 28, 3, 0, 1}),
              wallSeconds(utc(3, 28, 1, 0)) + 1);
}

}  // namespace
}  // namespace tavmeli
