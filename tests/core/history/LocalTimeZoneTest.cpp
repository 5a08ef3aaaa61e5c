/*
 * Checks the conversion between UTC and local wall time, and the calendar arithmetic under it.
 * utcSecondsOf goes from wall time to UTC and yields nothing for a time the clocks skip;
 * civilTimeAt goes back, using the offset the zone gives for that instant. The tests centre on the
 * two yearly changes, where the two directions are not simple inverses. The rest covers the offset
 * cache and the words for a reading's source and quality.
 */
#include "history/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "history/CivilCalendar.h"
#include "history/FixedOffsetZone.h"
#include "history/HistoryReading.h"
#include "history/SummerTimeZone.h"
#include "history/ZoneOffsetCache.h"

namespace tavmeli {
namespace {

// Reads the fields as UTC and gives seconds, the unit the zones work in, not milliseconds.
std::int64_t utcOf(const CivilTime& t) {
    return wallSeconds(t);
}

// Central European rules: 2027's clocks go forward on 28 March and back on 31 October.
TEST(LocalTimeZone, WallTimesAroundTheChangesOfTheClocks) {
    const SummerTimeZone berlin(3600);
    struct Case {
        CivilTime local;
        std::optional<CivilTime> utc;  // empty: the wall time does not happen
    };
    // In spring, 01:59:59 and 03:00:00 local are neighbouring seconds in UTC, 00:59:59 and
    // 01:00:00. In autumn, 02:59:59 and 03:00:00 are an hour and a second apart, because the
    // second passage of the hour is not chosen.
    const std::vector<Case> cases{
        {{2027, 1, 15, 12, 0, 0}, CivilTime{2027, 1, 15, 11, 0, 0}},
        {{2027, 3, 28, 1, 59, 59}, CivilTime{2027, 3, 28, 0, 59, 59}},
        {{2027, 3, 28, 2, 0, 0}, std::nullopt},
        {{2027, 3, 28, 2, 30, 0}, std::nullopt},
        {{2027, 3, 28, 2, 59, 59}, std::nullopt},
        {{2027, 3, 28, 3, 0, 0}, CivilTime{2027, 3, 28, 1, 0, 0}},
        {{2027, 7, 1, 7, 0, 0}, CivilTime{2027, 7, 1, 5, 0, 0}},
        {{2027, 10, 31, 1, 59, 59}, CivilTime{2027, 10, 30, 23, 59, 59}},
        // The repeated hour is taken at its first, summer-time offset.
        {{2027, 10, 31, 2, 0, 0}, CivilTime{2027, 10, 31, 0, 0, 0}},
        {{2027, 10, 31, 2, 30, 0}, CivilTime{2027, 10, 31, 0, 30, 0}},
        {{2027, 10, 31, 2, 59, 59}, CivilTime{2027, 10, 31, 0, 59, 59}},
        {{2027, 10, 31, 3, 0, 0}, CivilTime{2027, 10, 31, 2, 0, 0}},
        {{2028, 2, 29, 0, 0, 0}, CivilTime{2028, 2, 28, 23, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<std::int64_t> utc = utcSecondsOf(berlin, c.local);
        // Must stop on a mismatch, as the block below reads both values.
        ASSERT_EQ(utc.has_value(), c.utc.has_value())
            << c.local.month << "-" << c.local.day << " " << c.local.hour << ":" << c.local.minute;
        if (utc) {
            EXPECT_EQ(*utc, utcOf(*c.utc)) << c.local.hour << ":" << c.local.minute;
            // The way back gives the same wall time for the repeated hour too, as the clock shows
            // it in both passages.
            EXPECT_EQ(civilTimeAt(berlin, *utc), c.local);
        }
    }
}

TEST(LocalTimeZone, BothPassagesOfTheRepeatedHourReadBackAsTheSameWallTime) {
    const SummerTimeZone berlin(3600);
    // 00:15 UTC plus 7200 seconds and 01:15 UTC plus 3600 seconds are both 02:15 local, so a wall
    // time alone cannot tell the passages apart.
    const std::int64_t first = utcOf({2027, 10, 31, 0, 15, 0});
    const CivilTime wall{2027, 10, 31, 2, 15, 0};
    EXPECT_EQ(civilTimeAt(berlin, first), wall);
    EXPECT_EQ(civilTimeAt(berlin, first + 3600), wall);
    EXPECT_EQ(berlin.offsetSecondsAt(first), 7200);
    EXPECT_EQ(berlin.offsetSecondsAt(first + 3600), 3600);
}

TEST(LocalTimeZone, FixedOffsetsHaveNoGapsAndSummerTimeFollowsTheLastSundays) {
    const FixedOffsetZone kolkata(19800);
    // 02:30 less 19800 seconds, or 5.5 hours, is 21:00 the day before. The same wall time is
    // skipped in the Central European zone.
    EXPECT_EQ(utcSecondsOf(kolkata, {2027, 3, 28, 2, 30, 0}), utcOf({2027, 3, 27, 21, 0, 0}));
    EXPECT_EQ(civilTimeAt(FixedOffsetZone(-18000), 0), (CivilTime{1969, 12, 31, 19, 0, 0}));
    const SummerTimeZone london(0);
    struct Case {
        CivilTime utc;
        int offset;
    };
    // The change comes at 01:00 UTC whatever the zone's standard offset. In 2028 the last Sunday
    // of March is the 26th, so the 25th is still on winter time.
    const std::vector<Case> cases{
        {{2026, 3, 29, 0, 59, 59}, 0},     {{2026, 3, 29, 1, 0, 0}, 3600},
        {{2026, 10, 25, 0, 59, 59}, 3600}, {{2026, 10, 25, 1, 0, 0}, 0},
        {{2028, 3, 26, 1, 0, 0}, 3600},    {{2028, 3, 25, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(london.offsetSecondsAt(utcOf(c.utc)), c.offset)
            << c.utc.month << "/" << c.utc.day;
    }
}

TEST(LocalTimeZone, CalendarArithmeticRoundTripsAndChecksDates) {
    // Covers about 2190 years on each side of 1970, so negative day numbers are included. The step
    // samples the range instead of testing each day.
    for (std::int64_t days = -800000; days <= 800000; days += 997) {
        EXPECT_EQ(daysFromCivil(civilFromDays(days)), days);
    }
    // Fixes the origin, which a round trip alone would not: 10957 days from 1 January 1970 to 1
    // January 2000, plus 31 and 29.
    EXPECT_EQ(daysFromCivil({2000, 3, 1}), 11017);
    // Weekdays count from Sunday as 0.
    EXPECT_EQ(weekdayOfDays(daysFromCivil({2027, 3, 28})), 0);
    EXPECT_TRUE(isValidCivilTime({2028, 2, 29, 23, 59, 59}));
    EXPECT_FALSE(isValidCivilTime({2027, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(isValidCivilTime({2027, 4, 31, 0, 0, 0}));
    EXPECT_FALSE(isValidCivilTime({2027, 1, 1, 24, 0, 0}));
}

TEST(LocalTimeZone, OffsetCacheAgreesWithTheZoneAcrossItsChanges) {
    // The default stretch is one second; the cache must still answer every second rightly.
    const SummerTimeZone berlin(3600);
    ZoneOffsetCache cache(berlin);
    const std::int64_t start = utcOf({2027, 3, 28, 0, 0, 0});
    // The four hours cross the change at 01:00 UTC: the sample at 3594 seconds has the winter
    // offset and the next, at 4193, the summer one. A cache that held on to its last answer would
    // fail there.
    for (std::int64_t t = start; t < start + 4 * 3600; t += 599) {
        EXPECT_EQ(cache.offsetSecondsAt(t), berlin.offsetSecondsAt(t));
    }
}

TEST(HistoryReading, SourceAndQualityWordsReadBack) {
    for (const ReadingSource source : {ReadingSource::Typed, ReadingSource::Gauge,
                                       ReadingSource::Imported, ReadingSource::Recorder}) {
        EXPECT_EQ(readingSourceFromWord(readingSourceWord(source)), source);
    }
    for (const ReadingQuality quality :
         {ReadingQuality::Good, ReadingQuality::Suspect, ReadingQuality::Missing}) {
        EXPECT_EQ(readingQualityFromWord(readingQualityWord(quality)), quality);
    }
    // The round trip would pass with other spellings too, so the words themselves are checked
    // here. They are case-sensitive, and an empty word is refused.
    EXPECT_EQ(readingSourceWord(ReadingSource::Recorder), "recorder");
    EXPECT_EQ(readingQualityWord(ReadingQuality::Suspect), "suspect");
    EXPECT_FALSE(readingSourceFromWord("Typed"));
    EXPECT_FALSE(readingQualityFromWord(""));
}

}  // namespace
}  // namespace tavmeli
