/*
 * Parses CSV text into the rows of a curve. CsvRecords moves through the text once, handing out
 * one record at a time and counting lines as it goes. readCurveCsv demands the header as the first
 * record, then appends each record of two fields until the text ends or a record fails. Rows go
 * straight into the caller's curve, so nothing is rolled back on a failure.
 */
#include "curve/CurveCsvReader.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tavmeli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits the text into records of fields, one record at a time.
class CsvRecords {
  public:
    explicit CsvRecords(std::string_view text) : m_text(text) {
        if (m_text.starts_with(kByteOrderMark)) {
            m_text.remove_prefix(kByteOrderMark.size());
        }
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    std::size_t line() const { return m_line; }

    // The next record's fields; false when a quoted field is not closed.
    bool next(std::vector<std::string>& fields) {
        fields.clear();
        // A record has at least one field, so an empty line gives a single empty field, the form
        // isEmptyRecord looks for.
        fields.emplace_back();
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            // A quote opens a quoted part only while the field is empty; in 5"x it is an ordinary
            // character. Text after the closing quote joins the same field, so "a"b reads as ab.
            if (c == '"' && fields.back().empty()) {
                if (!readQuoted(fields.back())) {
                    return false;
                }
            } else if (c == ',') {
                fields.emplace_back();
                ++m_at;
            } else if (c == '\n' || c == '\r') {
                endLine();
                return true;
            } else {
                fields.back().push_back(c);
                ++m_at;
            }
        }
        // The text may end without a line break, and what was gathered still counts as a record.
        return true;
    }

  private:
    void endLine() {
        // CR LF is stepped over as one line end, so it counts one line and leaves no empty record
        // behind; a lone CR ends a line too.
        if (m_text[m_at] == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n') {
            ++m_at;
        }
        ++m_at;
        ++m_line;
    }

    bool readQuoted(std::string& field) {
        ++m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '"') {
                if (m_at + 1 < m_text.size() && m_text[m_at + 1] == '"') {
                    field.push_back('"');
                    m_at += 2;
                    continue;
                }
                ++m_at;
                return true;
            }
            // Line breaks inside quotes belong to the field but still move the line count, which
            // keeps later line numbers right.
            if (c == '\n') {
                ++m_line;
            }
            field.push_back(c);
            ++m_at;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
};

std::string lowerTrimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t");
    std::string trimmed = text.substr(first, last - first + 1);
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // above 127 can be in a plain char.
    std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return trimmed;
}

bool isEmptyRecord(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

}  // namespace

CurveCsvReading readCurveCsv(std::string_view text, StorageCurve& curve) {
    CsvRecords records(text);
    std::vector<std::string> fields;
    // Noted before the record is read, since next moves the count on; a failure then names the
    // line where the record starts, even if quoted line breaks stretch it over several.
    std::size_t line = records.line();
    if (!records.next(fields)) {
        return {CurveCsvOutcome::UnclosedQuote, line};
    }
    // The size is tested first, so that both fields exist when they are compared.
    if (fields.size() != 2 || lowerTrimmed(fields[0]) != "elevation" ||
        lowerTrimmed(fields[1]) != "volume") {
        return {CurveCsvOutcome::NoHeader, line};
    }
    // Only a size hint: it also counts the header, empty lines and breaks inside quotes.
    curve.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    while (!records.atEnd()) {
        line = records.line();
        if (!records.next(fields)) {
            return {CurveCsvOutcome::UnclosedQuote, line};
        }
        // Must come before the field count, which would reject an empty line for its single field.
        if (isEmptyRecord(fields)) {
            continue;
        }
        if (fields.size() != 2) {
            return {CurveCsvOutcome::WrongFieldCount, line};
        }
        curve.append(fields[0], fields[1]);
    }
    if (curve.empty()) {
        return {CurveCsvOutcome::NoRows, records.line()};
    }
    return {CurveCsvOutcome::Read, 0};
}

}  // namespace tavmeli
