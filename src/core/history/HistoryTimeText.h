#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/CivilCalendar.h"
#include "history/HistoryReading.h"
#include "history/LocalTimeZone.h"

namespace tavmeli {

// A time given on the command line or in a CSV file, ISO 8601: "2027-03-28" (a date),
// "2027-03-28T07:00", "2027-03-28T07:00:15" (a space for the "T" too, a fraction of the second
// after the seconds), each but the date optionally with "Z" or an offset "+02:00" / "-0530" /
// "+02". A time without an offset is local time; one the clocks skip is refused.
struct HistoryTimeText {
    UtcMilliseconds instant = 0;  // for a date alone, its first local instant
    CivilDate localDate;          // the date as written
    bool dateOnly = false;
};

struct HistoryTimeParse {
    std::optional<HistoryTimeText> time;
    std::string problem;  // why the text is no time, when time is empty
};

HistoryTimeParse parseHistoryTime(std::string_view text, const LocalTimeZone& zone);

// "2027-03-28T07:00:00+02:00": to the second (a fraction is dropped), at the given offset;
// appended to the text.
void appendHistoryTime(std::string& out, UtcMilliseconds instant, int offsetSeconds);
// "2027-03-28T05:00:00Z".
void appendHistoryTimeUtc(std::string& out, UtcMilliseconds instant);

}  // namespace tavmeli
