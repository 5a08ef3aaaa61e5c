/*
 * Decodes one line of gauge text into a GaugeLine: a depth, a pressure, a line passed over, or a
 * rejection with its reason. The line's length is checked first, then its bytes, and only then are
 * its ends trimmed and its opening characters matched to a form. Forms written with blanks are
 * read from left to right through a FieldCursor, while "$" sentences must pass their checksum
 * before SentenceFields cuts them at commas. A failure at any step ends the decoding, so a
 * rejected line carries no half-read values.
 */
#include "gauge/GaugeLineDecoder.h"

#include <array>
#include <cstdint>

#include "gauge/DotNumber.h"
#include "gauge/GaugeLineBytes.h"
#include "gauge/GaugeLineSplitter.h"

namespace tavmeli {
namespace {

constexpr std::string_view kPressureField = "P(dBar)=";
constexpr std::string_view kMetresField = "D(m)=";
constexpr std::string_view kFeetField = "D(ft)=";

// TAB counts as a blank here because it is the one control byte that checkGaugeLineBytes lets
// through.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes either letter case, so 'B' and 'b' both give 11; -1 marks a character that is no hex
// digit, which callers test with < 0.
int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

GaugeLine rejected(GaugeRejection why) {
    GaugeLine line;
    line.kind = GaugeLineKind::Rejected;
    line.rejection = why;
    return line;
}

// Reads the fixed-width digits at the start of the text.
bool readDigits(std::string_view text, std::size_t count, int& value) {
    // Fails on a short text instead of reading past its end. Characters after the first count are
    // not looked at, so callers check the exact length themselves.
    if (text.size() < count) {
        return false;
    }
    // The value is overwritten even when a later character turns out not to be a digit, so callers
    // must drop it on false.
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isDigit(text[i])) {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Hour, minute and second need no lower bound, since readDigits takes no sign. The month is
// checked before it serves as an index into kDays.
bool isValidTime(const GaugeTime& t) {
    static constexpr std::array<int, 12> kDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return false;
    }
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    // The table gives February 29 days, cut to 28 outside leap years: 2026 gets 28, 2028 gets 29,
    // 2100 gets 28 as a century, and 2000 gets 29 as a multiple of 400.
    const int days = t.month == 2 && !leap ? 28 : kDays[static_cast<std::size_t>(t.month - 1)];
    return t.day <= days;
}

// Reads the fields of a text form from left to right.
class FieldCursor {
  public:
    explicit FieldCursor(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    // Moves on only when the whole word matches; after a mismatch the position is unchanged, so
    // the caller can try another word at the same place.
    bool literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) {
            return false;
        }
        m_pos += word.size();
        return true;
    }
    // Skips blanks; true when there was at least one.
    bool blanks() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isBlank(m_text[m_pos])) {
            ++m_pos;
        }
        return m_pos > start;
    }
    // The text up to the next blank.
    std::string_view word() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !isBlank(m_text[m_pos])) {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

  private:
    std::string_view m_text;
    // Never passes the end of the text, which keeps the substr calls above from throwing.
    std::size_t m_pos = 0;
};

// "22/12/2026" and "07:30:00".
bool readTextTime(std::string_view date, std::string_view clock, GaugeTime& time) {
    if (date.size() != 10 || date[2] != '/' || date[5] != '/' || clock.size() != 8 ||
        clock[2] != ':' || clock[5] != ':') {
        return false;
    }
    // The lengths tested above make these offsets valid. The range check comes last because it
    // needs all six numbers set.
    return readDigits(date, 2, time.day) && readDigits(date.substr(3), 2, time.month) &&
           readDigits(date.substr(6), 4, time.year) && readDigits(clock, 2, time.hour) &&
           readDigits(clock.substr(3), 2, time.minute) &&
           readDigits(clock.substr(6), 2, time.second) && isValidTime(time);
}

// "P(dBar)= 3.487" and, after blanks, an optional "D(m)= 3.152" or "D(ft)= 10.341".
GaugeLine readPressureAndDepth(FieldCursor& cursor) {
    if (!cursor.literal(kPressureField)) {
        return rejected(GaugeRejection::BadField);
    }
    cursor.blanks();
    // The pressure reads as a number also where a depth follows and is the reading.
    const std::string_view pressureText = cursor.word();
    const std::optional<double> pressure = readDotNumber(pressureText);
    if (!pressure) {
        return rejected(GaugeRejection::BadField);
    }
    GaugeLine line;
    // word() stops only at a blank or at the end, so when no blank follows the pressure the text
    // is finished and the pressure itself is the reading.
    if (!cursor.blanks() || cursor.atEnd()) {
        if (!cursor.atEnd()) {
            return rejected(GaugeRejection::BadField);
        }
        line.kind = GaugeLineKind::PressureOnly;
        line.value = *pressure;
        line.valueText = pressureText;
        line.unitText = "dBar";
        return line;
    }
    if (cursor.literal(kMetresField)) {
        line.unit = GaugeDepthUnit::Metres;
        line.unitText = "m";
    } else if (cursor.literal(kFeetField)) {
        line.unit = GaugeDepthUnit::Feet;
        line.unitText = "ft";
    } else {
        return rejected(GaugeRejection::BadField);
    }
    cursor.blanks();
    const std::string_view depthText = cursor.word();
    const std::optional<double> depth = readDotNumber(depthText);
    // A blank after the depth means more text follows, as the line's ends were trimmed beforehand;
    // such a line is rejected.
    if (!depth || !cursor.atEnd()) {
        return rejected(GaugeRejection::BadField);
    }
    line.kind = GaugeLineKind::Depth;
    line.value = *depth;
    line.valueText = depthText;
    return line;
}

GaugeLine readLongForm(std::string_view text) {
    FieldCursor cursor(text);
    GaugeTime time;
    // The ID must follow its colon directly: "ID:17 TIME:" passes, while "ID: 17 TIME:" gives an
    // empty word and is rejected.
    if (!cursor.literal("ID:") || cursor.word().empty() || !cursor.blanks() ||
        !cursor.literal("TIME:")) {
        return rejected(GaugeRejection::BadField);
    }
    cursor.blanks();
    const std::string_view date = cursor.word();
    cursor.blanks();
    const std::string_view clock = cursor.word();
    if (!readTextTime(date, clock, time) || !cursor.blanks()) {
        return rejected(GaugeRejection::BadField);
    }
    GaugeLine line = readPressureAndDepth(cursor);
    if (line.kind != GaugeLineKind::Rejected) {
        line.time = time;
    }
    return line;
}

// The fields of a sentence body, split at commas in one pass. Only where each field starts is
// kept (a line is at most 1 KiB), so nothing needs clearing first.
class SentenceFields {
  public:
    // The array of starts has one entry more than this, for the end mark behind the last field.
    static constexpr std::size_t kMost = 9;

    explicit SentenceFields(std::string_view body) : m_body(body) {
        m_starts[0] = 0;
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (body[i] != ',') {
                continue;
            }
            if (m_count == kMost) {
                m_overflow = true;
                break;
            }
            m_starts[m_count++] = static_cast<std::uint16_t>(i + 1);
        }
        // The end mark lies one past the body, as if a comma followed it, so the last field is
        // measured like the others. "PVTM0,17" gives starts 0 and 6 and the mark 9, hence lengths
        // 6 - 0 - 1 = 5 and 9 - 6 - 1 = 2.
        m_starts[m_count] = static_cast<std::uint16_t>(body.size() + 1);
    }
    // A tenth field is reported as a count of 10, so a sentence with too many fields cannot pass
    // for one with nine.
    std::size_t count() const { return m_overflow ? kMost + 1 : m_count; }
    std::string_view operator[](std::size_t i) const {
        return m_body.substr(m_starts[i], m_starts[i + 1] - m_starts[i] - 1u);
    }

  private:
    std::string_view m_body;
    std::array<std::uint16_t, kMost + 1> m_starts;
    std::size_t m_count = 1;
    bool m_overflow = false;
};

GaugeLine readDepthSentence(const SentenceFields& fields) {
    enum Field { Name, Id, Date, Clock, Depth, Deviation, Unit, Volts, Status, Count };
    // The count is tested first because starts beyond the fields found are never set and must not
    // be read.
    if (fields.count() != Count || fields[Id].empty()) {
        return rejected(GaugeRejection::BadField);
    }
    GaugeTime time;
    const std::string_view date = fields[Date];
    const std::string_view clock = fields[Clock];
    if (date.size() != 8 || clock.size() != 6 || !readDigits(date, 2, time.day) ||
        !readDigits(date.substr(2), 2, time.month) || !readDigits(date.substr(4), 4, time.year) ||
        !readDigits(clock, 2, time.hour) || !readDigits(clock.substr(2), 2, time.minute) ||
        !readDigits(clock.substr(4), 2, time.second) || !isValidTime(time)) {
        return rejected(GaugeRejection::BadField);
    }
    const std::string_view status = fields[Status];
    bool statusIsHex = status.size() == 4;
    for (const char c : status) {
        statusIsHex = statusIsHex && hexValue(c) >= 0;
    }
    // Deviation and volts must read as numbers, but their values are not kept. This holds for
    // sentences without a depth too.
    if (!statusIsHex || !readDotNumber(fields[Deviation]) || !readDotNumber(fields[Volts])) {
        return rejected(GaugeRejection::BadField);
    }
    GaugeLine line;
    line.time = time;
    line.status = std::string(status);
    const std::string_view unitField = fields[Unit];
    // An empty or longer unit field becomes '?', which the test for '1' and '2' below rejects.
    const char unit = unitField.size() == 1 ? unitField[0] : '?';
    if (unit == '0') {
        // No depth: the depth field, if anything, is not a level.
        line.kind = GaugeLineKind::PressureOnly;
        return line;
    }
    if (unit != '1' && unit != '2') {
        return rejected(GaugeRejection::BadField);
    }
    // Read only once the unit calls for a depth, so a sentence with unit 0 may leave this field
    // empty.
    const std::optional<double> depth = readDotNumber(fields[Depth]);
    if (!depth) {
        return rejected(GaugeRejection::BadField);
    }
    line.kind = GaugeLineKind::Depth;
    line.value = *depth;
    line.valueText = fields[Depth];
    line.unit = unit == '1' ? GaugeDepthUnit::Metres : GaugeDepthUnit::Feet;
    line.unitText = unit == '1' ? "m" : "ft";
    return line;
}

GaugeLine readSentence(std::string_view text) {
    const std::size_t star = text.find('*');
    // Exactly two characters must follow the first star.
    if (star == std::string_view::npos || text.size() != star + 3) {
        return rejected(GaugeRejection::ChecksumMissing);
    }
    const int high = hexValue(text[star + 1]);
    const int low = hexValue(text[star + 2]);
    if (high < 0 || low < 0) {
        return rejected(GaugeRejection::ChecksumMissing);
    }
    // The checksum covers what lies between "$" and "*". In "$AB*03" the star is at 3, the body is
    // "AB", and 0x41 XOR 0x42 gives 0x03.
    const std::string_view body = text.substr(1, star - 1);
    if (xorOfBytes(body) != static_cast<unsigned>(high * 16 + low)) {
        return rejected(GaugeRejection::ChecksumWrong);
    }
    const SentenceFields fields(body);
    // "PVTM0", "PVTM1" or "PVTM2", told apart by the last character.
    const std::string_view name = fields[0];
    const bool pvtm =
        name.size() == 5 && name[0] == 'P' && name[1] == 'V' && name[2] == 'T' && name[3] == 'M';
    // These are passed over only after their checksum has matched; a damaged one is still
    // rejected.
    if (pvtm && (name[4] == '1' || name[4] == '2')) {
        GaugeLine line;
        line.kind = GaugeLineKind::PassedOver;
        return line;
    }
    if (!pvtm || name[4] != '0') {
        return rejected(GaugeRejection::UnknownForm);
    }
    return readDepthSentence(fields);
}

}  // namespace

GaugeLine decodeGaugeLine(std::string_view line) {
    // Comes before any scan, and keeps field positions within the 16 bits SentenceFields stores.
    if (line.size() > kGaugeLineLimit) {
        return tooLongGaugeLine();
    }
    const GaugeRejection bytes = checkGaugeLineBytes(line);
    if (bytes != GaugeRejection::None) {
        return rejected(bytes);
    }
    const std::string_view text = trimBlanks(line);
    if (text.empty()) {
        return {};
    }
    if (text.front() == '$') {
        return readSentence(text);
    }
    if (text.starts_with("ID:")) {
        return readLongForm(text);
    }
    if (text.starts_with(kPressureField)) {
        // The cursor starts at the front because readPressureAndDepth consumes the "P(dBar)="
        // label itself.
        FieldCursor cursor(text);
        return readPressureAndDepth(cursor);
    }
    // Tried last: a bare number such as "3.152" has no label, and is taken as a depth shown in
    // metres.
    if (const std::optional<double> depth = readDotNumber(text)) {
        GaugeLine reading;
        reading.kind = GaugeLineKind::Depth;
        reading.value = *depth;
        reading.valueText = text;
        reading.unitText = "m";
        return reading;
    }
    return rejected(GaugeRejection::UnknownForm);
}

GaugeLine tooLongGaugeLine() {
    return rejected(GaugeRejection::TooLong);
}

}  // namespace tavmeli
