#include "curve/ProjectFile.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "curve/ProjectFileNumbers.h"
#include "numbers/DecimalSign.h"

namespace tavmeli {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ',';

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

struct Field {
    std::string_view plain;  // the field's bytes when it was not quoted
    std::string unquoted;    // its text when it was quoted
    bool quoted = false;
    std::size_t end = 0;  // where the field stops: a separator, a line end or the end of input

    std::string_view text() const { return quoted ? std::string_view(unquoted) : plain; }
};

// A quoted field: a quote, any text with its quotes doubled, a closing quote that is followed by
// a separator, a line end or the end of input. Anything else, such as a lone quote at the start
// of a cell of an older file, reads as a plain field.
bool readQuoted(std::string_view bytes, std::size_t start, Field& field) {
    std::string text;
    std::size_t i = start + 1;
    while (true) {
        if (i >= bytes.size() || isLineEnd(bytes[i])) {
            return false;
        }
        if (bytes[i] == kQuote) {
            if (i + 1 < bytes.size() && bytes[i + 1] == kQuote) {
                text.push_back(kQuote);
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text.push_back(bytes[i++]);
    }
    if (i < bytes.size() && bytes[i] != kSeparator && !isLineEnd(bytes[i])) {
        return false;
    }
    field.unquoted = std::move(text);
    field.quoted = true;
    field.end = i;
    return true;
}

Field readField(std::string_view bytes, std::size_t start) {
    Field field;
    if (start < bytes.size() && bytes[start] == kQuote && readQuoted(bytes, start, field)) {
        return field;
    }
    std::size_t i = start;
    while (i < bytes.size() && bytes[i] != kSeparator && !isLineEnd(bytes[i])) {
        ++i;
    }
    field.plain = bytes.substr(start, i - start);
    field.end = i;
    return field;
}

// A cell that begins with a quote is always quoted: written as it stands it could pair with a quote
// in the next cell of its line and read back as one quoted field.
bool needsQuotes(std::string_view cell) {
    if (!cell.empty() && cell.front() == kQuote) {
        return true;
    }
    // Unquoted, a cell reads back as itself up to its first separator or line end.
    for (const char c : cell) {
        if (c == kSeparator || isLineEnd(c)) {
            return true;
        }
    }
    return false;
}

void appendQuoted(std::string& out, std::string_view cell) {
    out.push_back(kQuote);
    for (char c : cell) {
        if (c == kQuote) {
            out.push_back(kQuote);
        }
        out.push_back(c);
    }
    out.push_back(kQuote);
}

void appendCell(std::string& out, std::string_view cell) {
    if (needsQuotes(cell)) {
        appendQuoted(out, cell);
    } else {
        out.append(cell);
    }
}

}  // namespace

std::string projectFileText(const StorageCurve& curve) {
    std::string out;
    std::size_t size = 0;
    for (const CurveRowView row : curve) {
        size += row.elevation.size() + row.volume.size() + 4;
    }
    out.reserve(size);
    for (const CurveRowView row : curve) {
        appendProjectFileRow(out, row.elevation, row.volume);
    }
    return out;
}

void appendProjectFileRow(std::string& out, std::string_view elevation, std::string_view volume) {
    // A byte order mark at the start of the file is read past, so a first cell that begins with
    // one is quoted to keep it.
    if (out.empty() && elevation.starts_with(kByteOrderMark)) {
        appendQuoted(out, elevation);
        out.push_back(kSeparator);
        appendCell(out, volume);
        out.append(",\r\n");
        return;
    }
    if (!needsQuotes(elevation) && !needsQuotes(volume)) {
        // The usual row, in one step.
        const std::size_t at = out.size();
        out.resize(at + elevation.size() + volume.size() + 4);
        char* cursor = out.data() + at;
        cursor = std::copy(elevation.begin(), elevation.end(), cursor);
        *cursor++ = kSeparator;
        cursor = std::copy(volume.begin(), volume.end(), cursor);
        std::copy_n(",\r\n", 3, cursor);
        return;
    }
    appendCell(out, elevation);
    out.push_back(kSeparator);
    appendCell(out, volume);
    out.push_back(kSeparator);
    out.append("\r\n");
}

namespace {

// The number of lines, for reserving one row per line.
std::size_t lineCount(std::string_view bytes) {
    const char lineEnd = bytes.find('\n') != std::string_view::npos ? '\n' : '\r';
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), lineEnd)) + 1;
}

// Calls row(elevation, volume) for the first two fields of every line, first to last (a byte
// order mark at the start read past); stops when row returns false. The 1-based line of a line
// that holds no field separator (an empty line too), or 0 when every line gave a row.
template <class RowVisitor>
std::size_t forEachRow(std::string_view bytes, RowVisitor&& row) {
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::size_t pos = 0;
    std::size_t line = 1;
    while (pos < bytes.size()) {
        const Field first = readField(bytes, pos);
        if (first.end >= bytes.size() || bytes[first.end] != kSeparator) {
            return line;
        }
        const Field second = readField(bytes, first.end + 1);
        if (!row(first.text(), second.text())) {
            return 0;
        }
        // The fields after the second are ignored. No field, quoted or not, runs past a line end,
        // so they end at the next one; going there directly keeps a line of many fields linear.
        pos = second.end;
        while (pos < bytes.size() && !isLineEnd(bytes[pos])) {
            ++pos;
        }
        if (pos < bytes.size() && bytes[pos] == '\r') {
            ++pos;
        }
        if (pos < bytes.size() && bytes[pos] == '\n') {
            ++pos;
        }
        ++line;
    }
    return 0;
}

}  // namespace

bool appendProjectFileRows(std::string_view bytes, StorageCurve& curve) {
    // Room for one row per line, so a large file is read without moving the rows read so far.
    curve.reserve(curve.size() + lineCount(bytes), bytes.size());
    return forEachRow(bytes, [&curve](std::string_view elevation, std::string_view volume) {
               curve.append(elevation, volume);
               return true;
           }) == 0;
}

namespace {

// The first of a reading's two steps: one pass over the bytes puts the cells into the curve as
// they stand and gives each column's decimal sign (a column without a deciding cell takes the
// other's). False, with the problem set, when a line holds no field separator.
struct ColumnSigns {
    std::optional<DecimalSign> elevation;
    std::optional<DecimalSign> volume;
};
bool readCellsAndSigns(std::string_view bytes, ProjectFileReading& result, ColumnSigns& signs) {
    DecimalSignVote elevations;
    DecimalSignVote volumes;
    StorageCurve& curve = result.curve;
    curve.reserve(lineCount(bytes), bytes.size());
    const std::size_t badLine =
        forEachRow(bytes, [&](std::string_view elevation, std::string_view volume) {
            elevations.add(elevation);
            volumes.add(volume);
            curve.append(elevation, volume);
            return true;
        });
    if (badLine != 0) {
        result.problem = ProjectFileProblem::NoFieldSeparator;
        result.line = badLine;
        result.curve = StorageCurve{};
        return false;
    }
    signs.elevation = elevations.decided() ? elevations.decided() : volumes.decided();
    signs.volume = volumes.decided() ? volumes.decided() : elevations.decided();
    return true;
}

// The second step: the cells as numbers with their columns' signs.
void readNumbers(ProjectFileReading& result, const ColumnSigns& signs,
                 const NumberSeparators& userFormat) {
    readProjectFileNumbers(result, signs.elevation, signs.volume, userFormat);
    if (!result.ok()) {
        result.curve = StorageCurve{};
    }
}

}  // namespace

ProjectFileReading readProjectFile(std::string_view bytes, const NumberSeparators& userFormat) {
    ProjectFileReading result;
    ColumnSigns signs;
    if (readCellsAndSigns(bytes, result, signs)) {
        readNumbers(result, signs, userFormat);
    }
    return result;
}

ProjectFileReading readOwnedProjectFile(std::string&& bytes, const NumberSeparators& userFormat) {
    ProjectFileReading result;
    ColumnSigns signs;
    const bool split = readCellsAndSigns(bytes, result, signs);
    // The curve holds every cell now; the file's bytes are not needed for the numbers.
    std::string().swap(bytes);
    if (split) {
        readNumbers(result, signs, userFormat);
    }
    return result;
}

}  // namespace tavmeli
