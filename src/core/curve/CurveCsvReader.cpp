/*
 * Turns CSV text into a curve in two steps. readCurveCsv finds the separator from the header, cuts
 * the text into cells and notes the line each row begins at. readCurveCsvNumbers then passes those
 * cells through the project file's writer and reader, so both formats share one set of number
 * rules, and uses the noted lines to name a problem's place in the CSV. The row lines must
 * therefore come from the same reading as the cells. CsvRecords is the cursor beneath the first
 * step; each attempt at the header and the reading of the rows start a fresh one.
 */
#include "curve/CurveCsvReader.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "curve/CurveAxisRange.h"
#include "curve/ProjectFile.h"
#include "numbers/NumberParsing.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits the text into records of fields, one record at a time.
class CsvRecords {
  public:
    CsvRecords(std::string_view text, char separator) : m_text(text), m_separator(separator) {
        // Left in place, the mark would become part of the first field and the header would not be
        // recognised.
        if (m_text.starts_with(kByteOrderMark)) {
            m_text.remove_prefix(kByteOrderMark.size());
        }
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    std::size_t line() const { return m_line; }

    // The next record's fields; false when a quoted field is not closed.
    bool next(std::vector<std::string>& fields) {
        fields.clear();
        // A record has at least one field, so back() is valid below and an empty line reads as one
        // empty field.
        fields.emplace_back();
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            // A quote opens a quoted field only while the field is empty; in ab"c it is an
            // ordinary character.
            if (c == '"' && fields.back().empty()) {
                if (!readQuoted(fields.back())) {
                    return false;
                }
            } else if (c == m_separator) {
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
        // The end of the text closes the last record, so the last line needs no line break.
        return true;
    }

  private:
    void endLine() {
        // CR LF is one line end; a lone CR or LF is one too.
        if (m_text[m_at] == '\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\n') {
            ++m_at;
        }
        ++m_at;
        ++m_line;
    }

    // Expects m_at on the opening quote and leaves it just after the closing one. The content
    // "a""b" gives a"b. Text that ends first gives false.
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
            // A CR LF inside quotes is counted once, at its LF, and both characters stay in the
            // field.
            if (c == '\n') {
                ++m_line;
            }
            field.push_back(c);
            ++m_at;
        }
        return false;
    }

    // A view of the caller's text, which must outlive this object.
    std::string_view m_text;
    char m_separator;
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
    // tolower is undefined for negative values, so bytes above 127 have to reach it as unsigned
    // char.
    std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return trimmed;
}

// A line holding just "" also counts as empty, while a lone separator gives two empty fields and
// does not.
bool isEmptyRecord(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

bool isHeader(const std::vector<std::string>& fields) {
    return fields.size() == 2 && lowerTrimmed(fields[0]) == "elevation" &&
           lowerTrimmed(fields[1]) == "volume";
}

// The separator the header reads with: "," or ";"; for a header that reads with neither, the one
// the first line holds, "," when it holds both or none. fields: the header's fields with it.
char headerSeparator(std::string_view text, std::vector<std::string>& fields, bool& closed) {
    for (const char separator : {',', ';'}) {
        CsvRecords first(text, separator);
        closed = first.next(fields);
        if (closed && isHeader(fields)) {
            return separator;
        }
    }
    // Neither separator gave a header, so this picks one for the message: "level;volume" splits
    // only at ";" and gives ";", while "a,b;c" splits at both and falls through to ",".
    CsvRecords semicolons(text, ';');
    closed = semicolons.next(fields);
    if (fields.size() > 1) {
        std::vector<std::string> commaFields;
        CsvRecords commas(text, ',');
        commas.next(commaFields);
        if (commaFields.size() == 1) {
            return ';';
        }
    }
    // Read again so that fields and closed belong to the separator returned, not to the semicolon
    // attempt.
    CsvRecords commas(text, ',');
    closed = commas.next(fields);
    return ',';
}

}  // namespace

CurveCsvReading readCurveCsv(std::string_view text, StorageCurve& curve) {
    CurveCsvReading reading;
    std::vector<std::string> fields;
    bool closed = true;
    reading.separator = headerSeparator(text, fields, closed);
    reading.headerFields = fields.size();
    const auto ended = [&reading](CurveCsvOutcome outcome, std::size_t line) {
        reading.outcome = outcome;
        reading.line = line;
        return reading;
    };
    if (!closed) {
        return ended(CurveCsvOutcome::UnclosedQuote, 1);
    }
    if (!isHeader(fields)) {
        return ended(CurveCsvOutcome::NoHeader, 1);
    }
    // Starts over at the top of the text; the first record is the header, already checked, and is
    // passed over.
    CsvRecords records(text, reading.separator);
    records.next(fields);
    // Only a size estimate: it counts the header's line end and breaks inside quotes, and misses
    // lone CRs.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    curve.reserve(lines);
    reading.rowLines.reserve(lines);
    while (!records.atEnd()) {
        // Taken before next(), because a quoted field with line breaks moves the count past the
        // line the record begins at.
        const std::size_t line = records.line();
        if (!records.next(fields)) {
            return ended(CurveCsvOutcome::UnclosedQuote, line);
        }
        if (isEmptyRecord(fields)) {
            continue;
        }
        if (fields.size() != 2) {
            return ended(CurveCsvOutcome::WrongFieldCount, line);
        }
        curve.append(fields[0], fields[1]);
        reading.rowLines.push_back(line);
    }
    if (curve.empty()) {
        return ended(CurveCsvOutcome::NoRows, records.line());
    }
    return reading;
}

CurveCsvNumbers readCurveCsvNumbers(const StorageCurve& cells,
                                    const std::vector<std::size_t>& rowLines) {
    CurveCsvNumbers result;
    const auto lineOf = [&rowLines](std::size_t row) {
        return row < rowLines.size() ? rowLines[row] : row + 1;
    };
    const auto failed = [&result](CurveCsvNumbersProblem problem, std::size_t line,
                                  std::string_view cell) {
        // Drops the rows, so a problem is not returned along with a partly filled curve.
        result.curve = StorageCurve();
        result.problem = problem;
        result.line = line;
        result.cellText = std::string(cell);
        return std::move(result);
    };
    // Has to come before the cells are written as project file text: a break inside a cell would
    // split its row over two lines, and the line numbers below would no longer lead back to the
    // right row.
    for (std::size_t row = 0; row < cells.size(); ++row) {
        for (const std::string_view cell : {cells[row].elevation, cells[row].volume}) {
            if (cell.find_first_of("\r\n") != std::string_view::npos) {
                return failed(CurveCsvNumbersProblem::LineBreakInCell, lineOf(row), cell);
            }
        }
    }
    // The cells as a project file holds them, one row a line, read by the project file's rules.
    ProjectFileReading reading = readProjectFile(projectFileText(cells), NumberSeparators::point());
    const std::size_t row = reading.line == 0 ? 0 : reading.line - 1;
    switch (reading.problem) {
        case ProjectFileProblem::OtherDecimalSign:
            return failed(CurveCsvNumbersProblem::OtherDecimalSign, lineOf(row), reading.cellText);
        case ProjectFileProblem::AmbiguousNumber:
            return failed(CurveCsvNumbersProblem::AmbiguousNumber, lineOf(row), reading.cellText);
        case ProjectFileProblem::NumberOutOfRange:
            return failed(CurveCsvNumbersProblem::NumberOutOfRange, lineOf(row), reading.cellText);
        case ProjectFileProblem::NoFieldSeparator:
            // Not for cells without line breaks; a line of its own would be needed.
            return failed(CurveCsvNumbersProblem::LineBreakInCell, lineOf(row), reading.cellText);
        case ProjectFileProblem::None:
            break;
    }
    // Looks at the first and last rows only, so text in a middle row passes here. An empty curve
    // is let through without a problem.
    if (!reading.curve.empty() &&
        !curveChartRangeFromData(reading.curve, NumberSeparators::point())) {
        const bool firstIsNumbers =
            toDoubleLocale(reading.curve.front().elevation, NumberSeparators::point()) &&
            toDoubleLocale(reading.curve.front().volume, NumberSeparators::point());
        // When both end rows fail, the first is reported; so is the single row of a one-row curve,
        // which is both ends at once.
        return firstIsNumbers ? failed(CurveCsvNumbersProblem::LastRowNotNumbers,
                                       lineOf(reading.curve.size() - 1), {})
                              : failed(CurveCsvNumbersProblem::FirstRowNotNumbers, lineOf(0), {});
    }
    result.curve = std::move(reading.curve);
    return result;
}

}  // namespace tavmeli
