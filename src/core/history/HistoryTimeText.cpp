/*
 * Parses ISO 8601 times into UTC milliseconds and writes them back as text. The small readers
 * share a cursor into the text, and parseHistoryTime calls them from left to right, so each one
 * starts where the last stopped. The form is checked first, then the calendar, and only then is
 * the wall time converted: by firstInstantAtOrAfter for a date, by the written offset, or by the
 * zone.
 */
#include "history/HistoryTimeText.h"

#include <cstdlib>

#include "history/LocalDay.h"

namespace tavmeli {
namespace {

// Reads exactly `count` digits at `at`; false when they are not all there.
bool readDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    // The cursor moves only on success, but value may hold a partial number after a failure, so
    // callers drop it then.
    if (at + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

// Leaves the cursor alone on a mismatch, so alternatives can be tried in turn and an optional
// character passed over.
bool expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// "Z", "+hh:mm", "+hhmm" or "+hh" at the end; nothing at the end is no offset.
bool readOffset(std::string_view text, std::size_t& at, std::optional<int>& offset) {
    if (at == text.size()) {
        return true;
    }
    if (text[at] == 'Z' || text[at] == 'z') {
        offset = 0;
        // Nothing may follow the Z.
        return ++at == text.size();
    }
    if (text[at] != '+' && text[at] != '-') {
        return false;
    }
    const int sign = text[at++] == '-' ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (!readDigits(text, at, 2, hours)) {
        return false;
    }
    if (at < text.size()) {
        // The colon is optional, so the result is ignored; once something follows the hours, two
        // minute digits are required.
        expect(text, at, ':');
        if (!readDigits(text, at, 2, minutes)) {
            return false;
        }
    }
    if (hours > 23 || minutes > 59 || at != text.size()) {
        return false;
    }
    // The sign covers hours and minutes alike: "-0530" gives -(5 * 3600 + 30 * 60) = -19800.
    offset = sign * (hours * 3600 + minutes * 60);
    return true;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The value must lie in 0..99, or the characters would not be digits.
void appendTwo(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void appendWallTime(std::string& out, std::int64_t wall) {
    const CivilTime t = civilFromWallSeconds(wall);
    if (t.year >= 0 && t.year <= 9999) {
        appendTwo(out, t.year / 100);
        appendTwo(out, t.year % 100);
    } else {
        out += std::to_string(t.year);
    }
    out += '-';
    appendTwo(out, t.month);
    out += '-';
    appendTwo(out, t.day);
    out += 'T';
    appendTwo(out, t.hour);
    out += ':';
    appendTwo(out, t.minute);
    out += ':';
    appendTwo(out, t.second);
}

}  // namespace

HistoryTimeParse parseHistoryTime(std::string_view text, const LocalTimeZone& zone) {
    const std::string notATime =
        quoted(text) + " is no date or time (YYYY-MM-DD or YYYY-MM-DDThh:mm[:ss][Z|+hh:mm])";
    std::size_t at = 0;
    CivilTime local;
    if (!readDigits(text, at, 4, local.year) || !expect(text, at, '-') ||
        !readDigits(text, at, 2, local.month) || !expect(text, at, '-') ||
        !readDigits(text, at, 2, local.day)) {
        return {std::nullopt, notATime};
    }
    HistoryTimeText time;
    time.localDate = {local.year, local.month, local.day};
    std::optional<int> offset;
    if (at == text.size()) {
        time.dateOnly = true;
    } else {
        if (!(expect(text, at, 'T') || expect(text, at, 't') || expect(text, at, ' ')) ||
            !readDigits(text, at, 2, local.hour) || !expect(text, at, ':') ||
            !readDigits(text, at, 2, local.minute)) {
            return {std::nullopt, notATime};
        }
        int milliseconds = 0;
        if (expect(text, at, ':')) {
            if (!readDigits(text, at, 2, local.second)) {
                return {std::nullopt, notATime};
            }
            if (expect(text, at, '.') || expect(text, at, ',')) {
                int scale = 100;
                const std::size_t digitsFrom = at;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    milliseconds += (text[at] - '0') * scale;
                    // The scale reaches 0 after three digits, so further ones are consumed but add
                    // nothing: ".2509" gives 200 + 50 + 0 = 250 ms.
                    scale /= 10;
                    ++at;
                }
                if (at == digitsFrom) {
                    return {std::nullopt, notATime};
                }
            }
        }
        if (!readOffset(text, at, offset)) {
            return {std::nullopt, notATime};
        }
        // Holds just the fraction for now; the whole seconds are added once the offset or the zone
        // has given them.
        time.instant = milliseconds;
    }
    // readDigits accepts whatever the digits say, so a date such as 2027-02-30 gets as far as this
    // check.
    if (!isValidCivilTime(local)) {
        return {std::nullopt, quoted(text) + " is no date of the calendar"};
    }
    if (time.dateOnly) {
        // The time fields are still 0, so this asks for midnight; where the clocks skip midnight,
        // the day starts at the change instead of being refused.
        time.instant = firstInstantAtOrAfter(zone, local) * 1000;
        return {time, {}};
    }
    if (offset) {
        // A written offset settles the instant without the zone: 07:00 at +02:00 is 05:00 UTC.
        time.instant += (wallSeconds(local) - *offset) * 1000;
        return {time, {}};
    }
    const std::optional<std::int64_t> instant = utcSecondsOf(zone, local);
    if (!instant) {
        return {std::nullopt, quoted(text) +
                                  " is a local time the clocks skip when they go forward; give "
                                  "it with its offset from UTC"};
    }
    time.instant += *instant * 1000;
    return {time, {}};
}

void appendHistoryTime(std::string& out, UtcMilliseconds instant, int offsetSeconds) {
    appendWallTime(out, floorSeconds(instant) + offsetSeconds);
    // The sign is written apart, so hours and minutes come from the absolute value: -19800 gives
    // "-", 5 and 1800 / 60 = 30, hence "-05:30".
    const int size = std::abs(offsetSeconds);
    out += offsetSeconds < 0 ? '-' : '+';
    appendTwo(out, size / 3600);
    out += ':';
    appendTwo(out, size % 3600 / 60);
}

void appendHistoryTimeUtc(std::string& out, UtcMilliseconds instant) {
    appendWallTime(out, floorSeconds(instant));
    out += 'Z';
}

}  // namespace tavmeli
