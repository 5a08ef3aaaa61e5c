/*
 * Turns the text of a history CSV into readings in one pass over records split on demand. The
 * first record decides the format by its column names. Each later record that is neither blank nor
 * too short goes to the row reader of that format, which adds a reading, counts a gauge row
 * without a level, or adds a line to rowProblems. A bad row does not stop the pass, while an empty
 * text or an unknown header sets problem and returns before rows are read.
 */
#include "history/HistoryCsvReader.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "gauge/GaugeLogRow.h"
#include "history/HistoryCsv.h"
#include "history/HistoryTimeText.h"

namespace tavmeli {
namespace {

// Splits CSV records one at a time: fields apart by ",", double quotes around a field that holds
// a comma, a quote (doubled) or a line break; records end at LF, a CR before it dropped.
class CsvRecords {
  public:
    explicit CsvRecords(std::string_view text) : m_text(text) {
        // A UTF-8 byte order mark would otherwise become part of the first column name, and the
        // header would match neither format.
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_text.remove_prefix(3);
        }
    }

    // The next record's fields; false at the end. line() is the line it began on.
    bool next(std::vector<std::string>& fields) {
        fields.clear();
        if (m_at >= m_text.size()) {
            return false;
        }
        m_line = m_nextLine;
        std::string field;
        bool quoted = false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (quoted) {
                // Of two quotes in a row inside quotes, one is kept and both are consumed, so
                // "a""b" reads as a"b; a lone quote ends the quoted part.
                if (c == '"' && m_at < m_text.size() && m_text[m_at] == '"') {
                    field += '"';
                    ++m_at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    m_nextLine += c == '\n' ? 1 : 0;
                    field += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                fields.push_back(std::move(field));
                // The moved-from string has unspecified content, so it is cleared before the next
                // field is collected.
                field.clear();
            } else if (c == '\n') {
                ++m_nextLine;
                break;
            } else {
                field += c;
            }
        }
        if (!field.empty() && field.back() == '\r') {
            field.pop_back();
        }
        // The last field has no comma after it, so it is added here; an empty line therefore gives
        // one empty field, and a trailing comma a final empty one.
        fields.push_back(std::move(field));
        return true;
    }

    std::size_t line() const { return m_line; }

  private:
    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_line = 0;
    std::size_t m_nextLine = 1;
};

// A line of commas is not blank: it has several fields and goes on to the column count check.
bool isBlankRecord(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().find_first_not_of(" \t") == std::string::npos;
}

std::vector<std::string> headerNames(std::string_view header) {
    std::vector<std::string> names;
    CsvRecords(header).next(names);
    return names;
}

// Whether the file's header starts with the known one's names.
bool startsWithNames(const std::vector<std::string>& fields, std::string_view header) {
    const std::vector<std::string> names = headerNames(header);
    if (fields.size() < names.size()) {
        return false;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (fields[i] != names[i]) {
            return false;
        }
    }
    return true;
}

// A "." number; nothing for anything else, an empty text among them.
std::optional<double> pointNumber(std::string_view text) {
    // from_chars takes a minus but no plus sign, so one leading plus is taken off first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so its end pointer must reach the end
    // of the text: "1,5" stops after the 1 and is refused. It also accepts "inf" and "nan", which
    // isfinite turns away.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// What a row reader needs for one record. It holds references and is built anew for each record;
// its const methods still append to the shared result.
struct RowContext {
    const LocalTimeZone& zone;
    std::string_view reservoir;
    HistoryCsvReading& result;
    std::size_t line;

    void problem(const std::string& why) const {
        result.rowProblems.push_back("line " + std::to_string(line) + ": " + why);
    }

    std::optional<UtcMilliseconds> time(const std::string& text, std::string_view column) const {
        const HistoryTimeParse parse = parseHistoryTime(text, zone);
        // A date alone parses, but a reading needs a point in time, so it is refused with its own
        // reason.
        if (!parse.time || parse.time->dateOnly) {
            problem(std::string(column) + ": " +
                    (parse.time ? "\"" + text + "\" is a date without a time" : parse.problem));
            return std::nullopt;
        }
        return parse.time->instant;
    }

    // An empty cell is an empty value; anything else must be a number.
    bool optionalNumber(const std::string& text, std::string_view column,
                        std::optional<double>& value) const {
        // Success without a value: a caller that cannot do without one has to check for it, as
        // readExportRow does for the level.
        if (text.empty()) {
            value.reset();
            return true;
        }
        value = pointNumber(text);
        if (!value) {
            problem(std::string(column) + ": \"" + text + "\" is no number");
        }
        return value.has_value();
    }
};

// Adds at most one reading and reports at most one problem, since it returns at the first cell
// that fails. The empty level is looked at before the times, so such a row is only counted, even
// when its times would not parse.
void readGaugeLogRow(const std::vector<std::string>& f, const RowContext& row) {
    // received,gauge_time,reading,unit,reduced_level,stored_volume,percent_full,status,raw
    if (f[4].empty()) {
        ++row.result.withoutLevel;
        return;
    }
    HistoryReading reading;
    reading.reservoir = std::string(row.reservoir);
    reading.source = ReadingSource::Imported;
    const std::optional<UtcMilliseconds> received = row.time(f[0], "received");
    if (!received) {
        return;
    }
    reading.arrivedAt = *received;
    reading.takenAt = *received;
    if (!f[1].empty()) {
        const std::optional<UtcMilliseconds> taken = row.time(f[1], "gauge_time");
        if (!taken) {
            return;
        }
        reading.takenAt = *taken;
    }
    std::optional<double> level;
    if (!row.optionalNumber(f[4], "reduced_level", level) ||
        !row.optionalNumber(f[5], "stored_volume", reading.volume) ||
        !row.optionalNumber(f[6], "percent_full", reading.percentFull)) {
        return;
    }
    reading.level = *level;
    reading.deviceStatus = f[7];
    row.result.readings.push_back(std::move(reading));
}

void readExportRow(const std::vector<std::string>& f, const RowContext& row) {
    // time,reservoir,level,volume,percent_full,source,status,quality
    HistoryReading reading;
    const std::optional<UtcMilliseconds> taken = row.time(f[0], "time");
    if (!taken) {
        return;
    }
    reading.takenAt = *taken;
    reading.arrivedAt = *taken;
    reading.reservoir = f[1];
    if (reading.reservoir.empty()) {
        row.problem("reservoir: empty");
        return;
    }
    std::optional<double> level;
    if (!row.optionalNumber(f[2], "level", level) ||
        !row.optionalNumber(f[3], "volume", reading.volume) ||
        !row.optionalNumber(f[4], "percent_full", reading.percentFull)) {
        return;
    }
    if (!level) {
        row.problem("level: empty");
        return;
    }
    reading.level = *level;
    const std::optional<ReadingSource> source = readingSourceFromWord(f[5]);
    const std::optional<ReadingQuality> quality = readingQualityFromWord(f[7]);
    if (!source || !quality) {
        row.problem(!source ? "source: \"" + f[5] + "\" is none of typed, gauge, imported, recorder"
                            : "quality: \"" + f[7] + "\" is none of good, suspect, missing");
        return;
    }
    reading.source = *source;
    reading.quality = *quality;
    reading.deviceStatus = f[6];
    row.result.readings.push_back(std::move(reading));
}

}  // namespace

HistoryCsvReading readHistoryCsv(std::string_view text, const LocalTimeZone& zone,
                                 std::string_view gaugeLogReservoir) {
    HistoryCsvReading result;
    CsvRecords records(text);
    std::vector<std::string> fields;
    if (!records.next(fields)) {
        result.problem = "the file is empty";
        return result;
    }
    std::size_t columns = 0;
    if (startsWithNames(fields, kGaugeLogHeader)) {
        result.format = HistoryCsvFormat::GaugeLog;
        columns = headerNames(kGaugeLogHeader).size();
    } else if (startsWithNames(fields, kHistoryCsvHeader)) {
        result.format = HistoryCsvFormat::HistoryExport;
        columns = headerNames(kHistoryCsvHeader).size();
    } else {
        result.problem = "the first line is neither the gauge log's header (" +
                         std::string(kGaugeLogHeader) + ") nor the history's (" +
                         std::string(kHistoryCsvHeader) + ")";
        return result;
    }
    while (records.next(fields)) {
        if (isBlankRecord(fields)) {
            continue;
        }
        const RowContext row{zone, gaugeLogReservoir, result, records.line()};
        // The row readers use fixed positions up to f[7], so a shorter record must not reach them;
        // extra fields are left unread.
        if (fields.size() < columns) {
            row.problem(std::to_string(fields.size()) + " fields where " + std::to_string(columns) +
                        " are expected");
            continue;
        }
        if (result.format == HistoryCsvFormat::GaugeLog) {
            readGaugeLogRow(fields, row);
        } else {
            readExportRow(fields, row);
        }
    }
    return result;
}

}  // namespace tavmeli
