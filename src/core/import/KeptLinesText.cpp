/*
 * Keeps an editable text as a table of lines, each entry giving a start and a length in one of two
 * buffers: the assigned text, which edits leave as it is, or m_edits, told apart by the kEdited
 * bit of the start. Changed lines are written to m_edits and their entries re-pointed, so an edit
 * does not rewrite the loaded text. m_liveEditedBytes counts the bytes of m_edits still in use,
 * which tells compactEdits() when to drop the rest. Line offsets are worked out on demand, so a
 * change of a line's length must go through linesChangedFrom().
 */
#include "import/KeptLinesText.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace tavmeli {

namespace {

// Edits may leave this much of the edits buffer unused before it is packed again.
constexpr std::uint64_t kSlackBytes = std::uint64_t{1} << 20;

bool pointsInto(std::string_view part, const std::string& buffer) {
    // std::less_equal orders pointers into unrelated buffers, which the built-in <= does not
    // promise.
    const std::less_equal<const char*> notAfter;
    return !part.empty() && notAfter(buffer.data(), part.data()) &&
           notAfter(part.data(), buffer.data() + buffer.size());
}

}  // namespace

// One empty line: m_lines is never empty, so clamped() and end() can take size() - 1 unchecked.
KeptLinesText::KeptLinesText() : m_lines(1) {}

KeptLinesText::KeptLinesText(std::string text) {
    assign(std::move(text));
}

// Splits at '\n' and leaves a '\r' before it out of the line: "a\r\nb\n" gives the entries {0, 1},
// {3, 1} and {5, 0}. The breaks are counted first so that the table is allocated once at its final
// size.
void KeptLinesText::assign(std::string text) {
    m_kept = std::make_shared<const std::string>(std::move(text));
    m_edits.clear();
    m_edits.shrink_to_fit();
    m_liveEditedBytes = 0;
    m_edited = false;
    m_keptEndsAllCrLf = true;
    m_offsets.clear();
    m_offsets.shrink_to_fit();
    m_validOffsets = 0;

    const char* const begin = m_kept->data();
    const char* const end = begin + m_kept->size();
    std::size_t breaks = 0;
    for (const char* p = begin; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (p == nullptr) {
            break;
        }
        ++breaks;
    }
    m_lines.clear();
    m_lines.shrink_to_fit();
    m_lines.reserve(breaks + 1);
    const char* start = begin;
    for (const char* p = begin; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (p == nullptr) {
            break;
        }
        // For an empty line p equals start, and p[-1] would belong to the line before or lie ahead
        // of the buffer.
        const bool crLf = p > start && p[-1] == '\r';
        m_keptEndsAllCrLf = m_keptEndsAllCrLf && crLf;
        const auto length = static_cast<std::uint64_t>(p - start) - (crLf ? 1 : 0);
        m_lines.push_back({static_cast<std::uint64_t>(start - begin), length});
        start = p + 1;
    }
    // What follows the last break is a line too, empty when the text ends in a break.
    m_lines.push_back(
        {static_cast<std::uint64_t>(start - begin), static_cast<std::uint64_t>(end - start)});
}

// The index is not checked. A view into m_edits lasts only until the next edit.
std::string_view KeptLinesText::line(std::size_t index) const {
    const LineEntry& entry = m_lines[index];
    if ((entry.start & kEdited) != 0) {
        return {m_edits.data() + (entry.start & ~kEdited), entry.length};
    }
    return {m_kept->data() + entry.start, entry.length};
}

std::string KeptLinesText::wholeText() const {
    if (!m_edited && m_keptEndsAllCrLf) {
        return *m_kept;
    }
    // Two bytes for each break: bare '\n' ends of the loaded text are also written as CR LF here.
    std::size_t size = 2 * (m_lines.size() - 1);
    for (const LineEntry& entry : m_lines) {
        size += entry.length;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += line(i);
    }
    return text;
}

// The view points into the kept text or into scratch, so scratch must outlive it.
std::string_view KeptLinesText::wholeTextView(std::string& scratch) const {
    if (!m_edited && m_keptEndsAllCrLf) {
        return *m_kept;
    }
    scratch = wholeText();
    return scratch;
}

std::shared_ptr<const std::string> KeptLinesText::wholeTextSnapshot() const {
    if (!m_edited && m_keptEndsAllCrLf) {
        // Sharing needs no copy: the string is const, and assign() installs a new one instead of
        // changing it.
        return m_kept;
    }
    return std::make_shared<const std::string>(wholeText());
}

TextPosition KeptLinesText::clamped(TextPosition position) const {
    position.line = std::min(position.line, m_lines.size() - 1);
    position.column = std::min<std::size_t>(position.column, m_lines[position.line].length);
    return position;
}

TextPosition KeptLinesText::end() const {
    return {m_lines.size() - 1, m_lines.back().length};
}

// The parts must not lie in m_edits, since appending the head may move the buffer under the tail.
KeptLinesText::LineEntry KeptLinesText::appendEdited(std::string_view head, std::string_view tail) {
    const LineEntry entry{m_edits.size() | kEdited, head.size() + tail.size()};
    m_edits.append(head).append(tail);
    m_liveEditedBytes += entry.length;
    return entry;
}

bool KeptLinesText::isLastEdited(std::size_t index) const {
    const LineEntry& entry = m_lines[index];
    return (entry.start & kEdited) != 0 &&
           (entry.start & ~kEdited) + entry.length == m_edits.size();
}

void KeptLinesText::setLine(std::size_t index, std::string_view head, std::string_view tail) {
    LineEntry& entry = m_lines[index];
    if (pointsInto(head, m_edits) || pointsInto(tail, m_edits)) {
        // The parts may lie in the buffer that is about to grow or be cut.
        const std::string content = std::string(head).append(tail);
        setLine(index, content, {});
        return;
    }
    if ((entry.start & kEdited) != 0) {
        m_liveEditedBytes -= entry.length;
        // The line edited last lies at the buffer's end: it is rewritten in place.
        if ((entry.start & ~kEdited) + entry.length == m_edits.size()) {
            m_edits.resize(entry.start & ~kEdited);
        }
    }
    entry = appendEdited(head, tail);
    m_edited = true;
    // A line's own offset does not depend on its length, so the offsets up to index stay valid.
    linesChangedFrom(index + 1);
}

// Packs once the buffer exceeds twice the live bytes plus the slack: with 3 MiB live, above 7 MiB.
// Starts change, so views from line() must not be used across this call.
void KeptLinesText::compactEdits() {
    if (m_edits.size() <= 2 * m_liveEditedBytes + kSlackBytes) {
        return;
    }
    std::string packed;
    packed.reserve(m_liveEditedBytes);
    for (LineEntry& entry : m_lines) {
        if ((entry.start & kEdited) != 0) {
            const std::uint64_t start = packed.size();
            packed.append(m_edits, entry.start & ~kEdited, entry.length);
            entry.start = start | kEdited;
        }
    }
    m_edits = std::move(packed);
}

void KeptLinesText::linesChangedFrom(std::size_t index) {
    m_validOffsets = std::min(m_validOffsets, index);
}

TextPosition KeptLinesText::insert(TextPosition at, std::string_view text) {
    at = clamped(at);
    // A view into m_edits would dangle when that buffer grows. The copy lies in neither buffer, so
    // the call repeats just once.
    if (pointsInto(text, m_edits) || pointsInto(text, *m_kept)) {
        const std::string copy(text);
        return insert(at, copy);
    }
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak == std::string_view::npos && isLastEdited(at.line)) {
        // Typing into the line edited last: the text goes straight into its bytes.
        LineEntry& entry = m_lines[at.line];
        // Bytes behind the insertion point belong to this line, so no other line's bytes move.
        m_edits.insert((entry.start & ~kEdited) + at.column, text);
        entry.length += text.size();
        m_liveEditedBytes += text.size();
        linesChangedFrom(at.line + 1);
        return {at.line, at.column + text.size()};
    }
    const std::string_view current = line(at.line);
    if (firstBreak == std::string_view::npos) {
        const std::string tail(current.substr(at.column));
        setLine(at.line, std::string(current.substr(0, at.column)).append(text), tail);
        compactEdits();
        return {at.line, at.column + text.size()};
    }
    // The new lines between the first and the last piece point straight into one copy of the
    // text in the edits buffer.
    std::vector<LineEntry> added;
    // With "x\ny\nz" inserted at column 1 of "ab", the line becomes "ax", "y" and "zb" are added
    // after it, and the position returned is column 1 two lines down. Since the copy now ends the
    // buffer, setLine() below does not cut the buffer back at the old line.
    const std::uint64_t copied = m_edits.size();
    m_edits.append(text);
    std::size_t start = firstBreak + 1;
    for (std::size_t next = text.find('\n', start); next != std::string_view::npos;
         next = text.find('\n', start)) {
        added.push_back({(copied + start) | kEdited, next - start});
        m_liveEditedBytes += next - start;
        start = next + 1;
    }
    // The line is read again because the append may have moved the bytes behind `current`, and its
    // tail is copied before setLine() replaces the line.
    const std::string tail(line(at.line).substr(at.column));
    const std::string last = std::string(text.substr(start)).append(tail);
    setLine(at.line, line(at.line).substr(0, at.column), text.substr(0, firstBreak));
    added.push_back(appendEdited(last, {}));
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at.line + 1), added.begin(),
                   added.end());
    linesChangedFrom(at.line + 1);
    // Packing must wait until the added entries are in m_lines, as it re-points just the entries
    // it finds there.
    compactEdits();
    return {at.line + added.size(), text.size() - start};
}

// Joins what precedes `from` with what follows `to`: removing {0, 1} to {2, 1} from "ab", "cd",
// "ef" leaves the single line "af". The positions may come in either order.
void KeptLinesText::remove(TextPosition from, TextPosition to) {
    from = clamped(from);
    to = clamped(to);
    if (to < from) {
        std::swap(from, to);
    }
    if (from == to) {
        return;
    }
    if (from.line == to.line && isLastEdited(from.line)) {
        LineEntry& entry = m_lines[from.line];
        m_edits.erase((entry.start & ~kEdited) + from.column, to.column - from.column);
        entry.length -= to.column - from.column;
        m_liveEditedBytes -= to.column - from.column;
        linesChangedFrom(from.line + 1);
        return;
    }
    const std::string tail(line(to.line).substr(to.column));
    // The lines about to be erased give up their live bytes here; setLine() accounts for the first
    // line itself.
    for (std::size_t i = from.line + 1; i <= to.line; ++i) {
        if ((m_lines[i].start & kEdited) != 0) {
            m_liveEditedBytes -= m_lines[i].length;
        }
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(from.line + 1),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(to.line + 1));
    setLine(from.line, line(from.line).substr(0, from.column), tail);
    compactEdits();
}

// Lines are joined by '\n' alone, the separator insert() splits at, so the result can be inserted
// again.
std::string KeptLinesText::textBetween(TextPosition from, TextPosition to) const {
    from = clamped(from);
    to = clamped(to);
    if (to < from) {
        std::swap(from, to);
    }
    if (from.line == to.line) {
        return std::string(line(from.line).substr(from.column, to.column - from.column));
    }
    std::string text(line(from.line).substr(from.column));
    for (std::size_t i = from.line + 1; i < to.line; ++i) {
        text += '\n';
        text += line(i);
    }
    text += '\n';
    text += line(to.line).substr(0, to.column);
    return text;
}

// m_validOffsets counts the leading offsets that still hold, and work resumes from there. A break
// counts as one character: lines of 5, 3 and 0 characters start at 0, 6 and 10. Although const,
// this writes the cached offsets, so simultaneous calls on one object need a lock outside.
void KeptLinesText::workOutOffsets(std::size_t upTo) const {
    if (upTo < m_validOffsets) {
        return;
    }
    m_offsets.resize(m_lines.size());
    if (m_validOffsets == 0) {
        m_offsets[0] = 0;
        m_validOffsets = 1;
    }
    for (std::size_t i = m_validOffsets; i <= upTo && i < m_lines.size(); ++i) {
        m_offsets[i] = m_offsets[i - 1] + m_lines[i - 1].length + 1;
        m_validOffsets = i + 1;
    }
}

// Counts bytes with one for each break: "ab" and "c" make 4, while wholeText() joins them into 5.
std::size_t KeptLinesText::characterCount() const {
    return offsetOf(end());
}

std::size_t KeptLinesText::offsetOf(TextPosition position) const {
    position = clamped(position);
    workOutOffsets(position.line);
    return m_offsets[position.line] + position.column;
}

TextPosition KeptLinesText::positionAt(std::size_t offset) const {
    workOutOffsets(m_lines.size() - 1);
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end(), offset);
    // The first offset is 0, so upper_bound never returns the beginning and the subtraction cannot
    // wrap.
    const auto lineIndex = static_cast<std::size_t>(after - m_offsets.begin()) - 1;
    return clamped({lineIndex, offset - m_offsets[lineIndex]});
}

}  // namespace tavmeli
