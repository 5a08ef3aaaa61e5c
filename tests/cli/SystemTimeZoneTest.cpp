// The machine's time zone as the command line reads and writes local times: the system's rules
// for Europe/Berlin agree with the European summer-time rule, stretch by stretch.
#include <gtest/gtest.h>

#include "history/CivilCalendar.h"
#include "history/SummerTimeZone.h"
#include "history/ZoneOffsetCache.h"
#include "platform/history/SystemTimeZone.h"

namespace tavmeli {
namespace {

TEST(SystemTimeZone, AgreesWithTheSummerTimeRuleAcrossTwoYears) {
    const SystemTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    const SummerTimeZone rule(3600);
    ZoneOffsetCache cached(berlin);
    const std::int64_t start = wallSeconds({2026, 1, 1, 0, 0, 0});
    const std::int64_t end = wallSeconds({2028, 1, 1, 0, 0, 0});
    for (std::int64_t t = start; t < end; t += 1799) {
        ASSERT_EQ(berlin.offsetSecondsAt(t), rule.offsetSecondsAt(t)) << t;
        ASSERT_EQ(cached.offsetSecondsAt(t), rule.offsetSecondsAt(t)) << t;
    }
}

TEST(SystemTimeZone, StretchesEndWhereTheClocksChange) {
    const SystemTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    struct Case {
        CivilTime utc;
        CivilTime from;
        CivilTime until;
    };
    const std::vector<Case> cases{
        {{2027, 1, 10, 6, 0, 0}, {2026, 10, 25, 1, 0, 0}, {2027, 3, 28, 1, 0, 0}},
        {{2027, 3, 28, 1, 0, 0}, {2027, 3, 28, 1, 0, 0}, {2027, 10, 31, 1, 0, 0}},
        {{2027, 10, 31, 0, 59, 59}, {2027, 3, 28, 1, 0, 0}, {2027, 10, 31, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const ZoneOffsetSpan span = berlin.offsetSpanAt(wallSeconds(c.utc));
        EXPECT_EQ(span.from, wallSeconds(c.from)) << c.utc.month;
        EXPECT_EQ(span.until, wallSeconds(c.until)) << c.utc.month;
    }
    // The spring gap and the autumn repeat through the machine's rules.
    EXPECT_FALSE(utcSecondsOf(berlin, {2027, 3, 28, 2, 30, 0}));
    EXPECT_EQ(utcSecondsOf(berlin, {2027, 10, 31, 2, 30, 0}),
              wallSeconds({2027, 10, 31, 0, 30, 0}));
    // A zone without changes, and an unknown name read as UTC.
    const SystemTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    EXPECT_EQ(kolkata.offsetSecondsAt(wallSeconds({2027, 6, 1, 0, 0, 0})), 19800);
    EXPECT_EQ(SystemTimeZone(QByteArrayLiteral("Nowhere/Atlantis")).offsetSecondsAt(0), 0);
}

}  // namespace
}  // namespace tavmeli
