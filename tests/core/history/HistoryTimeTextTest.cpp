/*
 * Checks the reading and writing of times as text. parseHistoryTime turns a date or a date with a
 * time into an instant in UTC milliseconds, using the given zone only when the text carries no
 * offset, and otherwise returns a problem in words. The append functions go the other way and
 * write an instant with a given offset or in UTC.
 */
#include "history/HistoryTimeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/SummerTimeZone.h"

namespace tavmeli {
namespace {

std::int64_t utcMs(int year, int month, int day, int hour, int minute, int second) {
    return wallSeconds({year, month, day, hour, minute, second}) * 1000;
}

TEST(HistoryTimeText, ArgumentsReadInLocalTimeUnlessTheyCarryAnOffset) {
    const SummerTimeZone berlin(3600);
    struct Case {
        std::string text;
        std::int64_t instant;
        // True when the text has no time of day; the instant is then local midnight, which is
        // 23:00 UTC the day before in winter and 22:00 UTC in summer.
        bool dateOnly;
    };
    // An offset is subtracted to reach UTC: 07:00-0530 is 12:30 UTC. The minutes of the offset and
    // its colon may be left out.
    const std::vector<Case> cases{
        {"2027-03-28", utcMs(2027, 3, 27, 23, 0, 0), true},
        {"2027-07-01", utcMs(2027, 6, 30, 22, 0, 0), true},
        {"2027-03-28T07:00", utcMs(2027, 3, 28, 5, 0, 0), false},
        {"2027-03-28 07:00:15", utcMs(2027, 3, 28, 5, 0, 15), false},
        {"2027-01-28T07:00:15.250", utcMs(2027, 1, 28, 6, 0, 15) + 250, false},
        {"2027-03-28T07:00:00Z", utcMs(2027, 3, 28, 7, 0, 0), false},
        {"2027-03-28T07:00:00+02:00", utcMs(2027, 3, 28, 5, 0, 0), false},
        {"2027-03-28T07:00-0530", utcMs(2027, 3, 28, 12, 30, 0), false},
        {"2027-03-28T07:00+01", utcMs(2027, 3, 28, 6, 0, 0), false},
        // The clocks skip 02:00 to 03:00; with an offset the time is a plain instant.
        {"2027-03-28T02:30:00+01:00", utcMs(2027, 3, 28, 1, 30, 0), false},
        // The repeated hour: its first passage.
        {"2027-10-31T02:30", utcMs(2027, 10, 31, 0, 30, 0), false},
    };
    for (const Case& c : cases) {
        const HistoryTimeParse parse = parseHistoryTime(c.text, berlin);
        // Stops the test at the first text that is refused, since the lines below read the parsed
        // time.
        ASSERT_TRUE(parse.time) << c.text << ": " << parse.problem;
        EXPECT_EQ(parse.time->instant, c.instant) << c.text;
        EXPECT_EQ(parse.time->dateOnly, c.dateOnly) << c.text;
    }
}

TEST(HistoryTimeText, RefusesWhatIsNoTimeWithAMessage) {
    const SummerTimeZone berlin(3600);
    struct Case {
        std::string text;
        // A fragment the message must contain, which tells the three kinds of refusal apart.
        std::string words;
    };
    // Times in the skipped hour are refused only without an offset. "calendar" stands for
    // well-formed text whose date or hour does not exist, such as 29 February 2027, and "no date"
    // for text of the wrong form, including a single trailing space.
    const std::vector<Case> cases{
        {"2027-03-28T02:30", "skip"},
        {"2027-03-28T02:00:00", "skip"},
        {"2027-02-29", "calendar"},
        {"2027-01-01T24:00", "calendar"},
        {"", "no date"},
        {"yesterday", "no date"},
        {"2027-3-28", "no date"},
        {"2027-03-28T7:00", "no date"},
        {"2027-03-28T07:00:00+2", "no date"},
        {"2027-03-28T07:00:00 ", "no date"},
        {"2027-03-28T07:00:00.", "no date"},
    };
    for (const Case& c : cases) {
        const HistoryTimeParse parse = parseHistoryTime(c.text, berlin);
        EXPECT_FALSE(parse.time) << c.text;
        EXPECT_NE(parse.problem.find(c.words), std::string::npos)
            << c.text << ": " << parse.problem;
    }
}

TEST(HistoryTimeText, TimesAreWrittenToTheSecondWithTheirOffset) {
    struct Case {
        std::int64_t instant;
        int offset;
        std::string local;
        std::string utc;
    };
    // Milliseconds are dropped towards the earlier second: 59.999 stays 59, and -1 is the last
    // second of 1969, not the first of 1970. An offset of -16200 seconds takes 03:00 back 4.5
    // hours, across the turn of the year.
    const std::vector<Case> cases{
        {utcMs(2027, 3, 28, 5, 0, 0), 7200, "2027-03-28T07:00:00+02:00", "2027-03-28T05:00:00Z"},
        {utcMs(2027, 1, 1, 0, 0, 59) + 999, 0, "2027-01-01T00:00:59+00:00", "2027-01-01T00:00:59Z"},
        {utcMs(2027, 1, 1, 3, 0, 0), -16200, "2026-12-31T22:30:00-04:30", "2027-01-01T03:00:00Z"},
        {-1, 0, "1969-12-31T23:59:59+00:00", "1969-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        std::string local;
        appendHistoryTime(local, c.instant, c.offset);
        EXPECT_EQ(local, c.local);
        std::string utc;
        appendHistoryTimeUtc(utc, c.instant);
        EXPECT_EQ(utc, c.utc);
    }
}

}  // namespace
}  // namespace tavmeli
