/*
 * Appends history readings and daily values as CSV lines to a string the caller passes in, so many
 * rows can gather in one buffer. A value that is absent or not finite leaves its cell empty, but
 * the comma is still written and the columns stay in place. The caller's free texts, reservoir and
 * device status, go through appendCsvField.
 */
#include "history/HistoryCsv.h"

#include <cmath>

#include "history/HistoryTimeText.h"
#include "numbers/NumberFormatting.h"
#include "query/PercentFull.h"

namespace tavmeli {
namespace {

void appendFixed3(std::string& out, const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) {
        return;
    }
    const std::string text = formatFixed3(*value, NumberSeparators::point());
    // A small negative such as -0.0004 rounds to "-0.000" and is written without its sign.
    out += text == "-0.000" ? std::string_view("0.000") : std::string_view(text);
}

// "45.2": as the gauge log writes percent full, without its " %".
void appendPercent(std::string& out, const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) {
        return;
    }
    const std::string text = formatPercent(*value);
    // Relies on formatPercent ending its text with exactly the two characters " %".
    out.append(text, 0, text.size() - 2);
}

}  // namespace

void appendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    // A quote inside is written twice: 5" gate becomes "5"" gate".
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void appendHistoryCsvRow(std::string& out, const HistoryReading& reading,
                         ZoneOffsetCache* localOffsets) {
    // The offset is looked up at each reading's own time, so rows on either side of a clock change
    // can carry different offsets.
    if (localOffsets) {
        appendHistoryTime(out, reading.takenAt,
                          localOffsets->offsetSecondsAt(floorSeconds(reading.takenAt)));
    } else {
        appendHistoryTimeUtc(out, reading.takenAt);
    }
    out += ',';
    appendCsvField(out, reading.reservoir);
    out += ',';
    appendFixed3(out, reading.level);
    out += ',';
    appendFixed3(out, reading.volume);
    out += ',';
    appendPercent(out, reading.percentFull);
    out += ',';
    out += readingSourceWord(reading.source);
    out += ',';
    appendCsvField(out, reading.deviceStatus);
    out += ',';
    out += readingQualityWord(reading.quality);
    out += '\n';
}

void appendDailyCsvRow(std::string& out, const DailyValueRow& row) {
    const CivilDate& d = row.date;
    // Holds for 0 to 99 only, which limits the year to 0 to 9999: 2026 is written as 20 and 26.
    const auto two = [&out](int value) {
        out += static_cast<char>('0' + value / 10);
        out += static_cast<char>('0' + value % 10);
    };
    two(d.year / 100);
    two(d.year % 100);
    out += '-';
    two(d.month);
    out += '-';
    two(d.day);
    for (const std::optional<double>* value :
         {&row.level, &row.volume, &row.minLevel, &row.maxLevel, &row.change24h}) {
        out += ',';
        appendFixed3(out, *value);
    }
    out += '\n';
}

}  // namespace tavmeli
