#include "curve/ProjectFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "curve/ProjectFileCellScan.h"
#include "curve/ProjectFileNumbers.h"
#include "numbers/DecimalSign.h"

namespace tavmeli {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ',';
// Rows gathered before they go into the curve together: few enough to stay in the cache.
constexpr std::size_t kRowBatch = 4096;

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
// The lines may be a later part of a file: firstLine numbers its first line, and only the start
// of a file (atStart) may hold the byte order mark.
template <class RowVisitor>
std::size_t forEachRow(std::string_view bytes, RowVisitor&& row, std::size_t firstLine = 1,
                       bool atStart = true) {
    if (atStart && bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::size_t pos = 0;
    std::size_t line = firstLine;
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

// Each column's decimal sign; a column without a deciding cell takes the other's. Where neither
// column decides, both take the sign the whole file's cells give (see DecimalSignVote::sign).
struct ColumnSigns {
    std::optional<DecimalSign> elevation;
    std::optional<DecimalSign> volume;
};
ColumnSigns decidedSigns(const DecimalSignVote& elevations, const DecimalSignVote& volumes) {
    if (!elevations.decided() && !volumes.decided()) {
        DecimalSignVote file = elevations;
        file.add(volumes);
        return {file.sign(), file.sign()};
    }
    return {elevations.decided() ? elevations.decided() : volumes.decided(),
            volumes.decided() ? volumes.decided() : elevations.decided()};
}

// The second of a reading's two steps, after one pass over the bytes put the cells into the curve
// as they stand and voted on the signs: the cells as numbers with their columns' signs.
void readNumbers(ProjectFileReading& result, const ColumnSigns& signs,
                 const NumberSeparators& userFormat, std::vector<CurveRowNumbers> pointReadings) {
    readProjectFileNumbers(result, signs.elevation, signs.volume, userFormat,
                           std::move(pointReadings));
    if (!result.ok()) {
        result.curve = StorageCurve{};
    }
}

// Where the last whole line among bytes[searchFrom...] ends (npos for none): a CR at the very end
// is not taken as a line end yet, since its LF may come with the next piece.
std::size_t afterLastLineEnd(std::string_view bytes, std::size_t searchFrom) {
    std::size_t end = bytes.size();
    if (end > searchFrom && bytes[end - 1] == '\r') {
        --end;
    }
    for (std::size_t i = end; i > searchFrom; --i) {
        if (isLineEnd(bytes[i - 1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

ProjectFileReader::ProjectFileReader(std::size_t expectedBytes) : m_expectedBytes(expectedBytes) {}

void ProjectFileReader::add(std::string_view piece) {
    if (!m_result.ok() || piece.empty()) {
        return;
    }
    // The whole lines among the new bytes, after the start of a line kept from the last piece.
    const std::size_t searchFrom = m_pending.size();
    const bool joined = !m_pending.empty();
    if (joined) {
        m_pending.append(piece);
    }
    const std::string_view bytes = joined ? std::string_view(m_pending) : piece;
    const std::size_t cut = afterLastLineEnd(bytes, searchFrom);
    if (cut == std::string_view::npos) {
        if (!joined) {
            m_pending.assign(piece);
        }
        return;
    }
    readLines(bytes.substr(0, cut));
    if (joined) {
        m_pending.erase(0, cut);
    } else {
        m_pending.assign(piece.substr(cut));
    }
}

void ProjectFileReader::readLines(std::string_view lines) {
    StorageCurve& curve = m_result.curve;
    const bool first = m_atStart;
    if (first) {
        curve.reserve(lineCount(lines), lines.size());
        m_pointReadings.reserve(lineCount(lines));
    }
    const std::size_t before = curve.size();
    std::size_t cellBytes = 0;
    // The rows go into the curve in batches; a quoted cell's text lives only while it is visited,
    // so its row goes in at once, after the rows gathered before it.
    const auto inLines = [lines](std::string_view cell) {
        const std::less_equal<const char*> notAfter;
        return notAfter(lines.data(), cell.data()) &&
               notAfter(cell.data() + cell.size(), lines.data() + lines.size());
    };
    m_rowBatch.clear();
    const std::size_t badLine = forEachRow(
        lines,
        [&](std::string_view elevation, std::string_view volume) {
            const CellScan elevationScan = scanCell(elevation);
            const CellScan volumeScan = scanCell(volume);
            m_elevations.add(elevationScan.hint);
            m_volumes.add(volumeScan.hint);
            m_pointReadings.push_back({elevationScan.pointReading, volumeScan.pointReading});
            if (inLines(elevation) && inLines(volume)) {
                m_rowBatch.push_back({elevation, volume});
                if (m_rowBatch.size() == kRowBatch) {
                    curve.appendRows(m_rowBatch);
                    m_rowBatch.clear();
                }
            } else {
                curve.appendRows(m_rowBatch);
                m_rowBatch.clear();
                curve.append(elevation, volume);
            }
            cellBytes += elevation.size() + volume.size();
            return true;
        },
        m_line, m_atStart);
    curve.appendRows(m_rowBatch);
    m_rowBatch.clear();
    m_atStart = false;
    if (badLine != 0) {
        m_result.problem = ProjectFileProblem::NoFieldSeparator;
        m_result.line = badLine;
        m_result.curve = StorageCurve{};
        return;
    }
    m_line += curve.size() - before;
    if (first && m_expectedBytes > lines.size() && !lines.empty()) {
        // Room for the rows and cells of the rest of the file at the first lines' rate, and a
        // twentieth more, so they are not moved as they grow. Room never used costs nothing, but
        // no more is asked for: the space a later allocation finds in it is memory of its own.
        const double scale =
            static_cast<double>(m_expectedBytes) / static_cast<double>(lines.size());
        const auto estimate = [scale](std::size_t amount) {
            return static_cast<std::size_t>(static_cast<double>(amount) * scale * 1.05) + 64;
        };
        const std::size_t rows = curve.size();
        curve.reserve(estimate(rows), estimate(cellBytes) - cellBytes);
        m_pointReadings.reserve(estimate(rows));
    }
}

ProjectFileReading ProjectFileReader::finish(const NumberSeparators& userFormat) {
    if (m_result.ok() && !m_pending.empty()) {
        readLines(m_pending);
        std::string().swap(m_pending);
    }
    if (m_result.ok()) {
        readNumbers(m_result, decidedSigns(m_elevations, m_volumes), userFormat,
                    std::move(m_pointReadings));
    }
    return std::move(m_result);
}

ProjectFileReading readProjectFile(std::string_view bytes, const NumberSeparators& userFormat) {
    ProjectFileReader reader;
    reader.readLines(bytes);
    return reader.finish(userFormat);
}

}  // namespace tavmeli
