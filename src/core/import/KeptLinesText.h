#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavmeli {

// A place in the text: the line (0-based) and the characters before it on that line.
struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;
    friend bool operator==(const TextPosition&, const TextPosition&) = default;
    friend bool operator<(const TextPosition& a, const TextPosition& b) {
        return a.line < b.line || (a.line == b.line && a.column < b.column);
    }
};

// The report's kept lines as the column page shows and edits them. The kept text is held once,
// as it was handed over (8-bit bytes, lines ended by CR LF or LF), with the start and length of
// each line; the operator's edits go to a second buffer and the edited lines point there, so a
// line inserted or removed among a million moves only the line entries. Line breaks count as one
// character ('\n') in positions, offsets and the texts of edits; the whole text is read back with
// CR LF after every line but the last, as the slicing reads it.
class KeptLinesText {
  public:
    KeptLinesText();
    explicit KeptLinesText(std::string text);

    // Replaces the text: the string is moved in and its line starts found in one pass.
    void assign(std::string text);

    // The lines, counted as a text box counts them: a text ending in a line break has an empty
    // last line, and an empty text one empty line.
    std::size_t lineCount() const { return m_lines.size(); }
    std::string_view line(std::size_t index) const;
    // The whole text with CR LF line ends; the kept text itself while nothing was edited.
    std::string wholeText() const;
    // The same without a copy while nothing was edited: a view of the kept text, or else of
    // `scratch`, which receives the text.
    std::string_view wholeTextView(std::string& scratch) const;
    // The whole text as a snapshot that another thread may read while this one edits on: the
    // kept text itself, shared, while nothing was edited; else a copy.
    std::shared_ptr<const std::string> wholeTextSnapshot() const;
    bool isEdited() const { return m_edited; }

    // Inserts text ('\n' separating lines) at the position, clamped to the text; returns the
    // position after it.
    TextPosition insert(TextPosition at, std::string_view text);
    // Removes the text between two positions (in either order, clamped).
    void remove(TextPosition from, TextPosition to);
    // The text between two positions (in either order, clamped), lines separated by '\n'.
    std::string textBetween(TextPosition from, TextPosition to) const;
    // The position moved into the text: its line at most the last, its column at most the line's
    // length.
    TextPosition clamped(TextPosition position) const;
    TextPosition end() const;

    // Character offsets in the text with one character per line break, worked out from the first
    // line asked about onwards, so nothing is spent on them until something asks.
    std::size_t characterCount() const;
    std::size_t offsetOf(TextPosition position) const;
    TextPosition positionAt(std::size_t offset) const;

  private:
    // Where a line's bytes lie: in the kept text, or with kEdited set, in the edits buffer.
    struct LineEntry {
        std::uint64_t start = 0;
        std::uint64_t length = 0;
    };
    static constexpr std::uint64_t kEdited = std::uint64_t{1} << 63;

    // Whether the line's bytes end the edits buffer, so that it can be edited in place.
    bool isLastEdited(std::size_t index) const;
    void setLine(std::size_t index, std::string_view head, std::string_view tail);
    LineEntry appendEdited(std::string_view head, std::string_view tail);
    void compactEdits();
    void linesChangedFrom(std::size_t index);
    void workOutOffsets(std::size_t upTo) const;

    // Never changed once assigned, so that snapshots may share it.
    std::shared_ptr<const std::string> m_kept = std::make_shared<const std::string>();
    std::string m_edits;
    std::uint64_t m_liveEditedBytes = 0;
    std::vector<LineEntry> m_lines;
    bool m_keptEndsAllCrLf = true;
    bool m_edited = false;
    // m_offsets[i] is line i's first character offset, valid for i < m_validOffsets.
    mutable std::vector<std::size_t> m_offsets;
    mutable std::size_t m_validOffsets = 0;
};

}  // namespace tavmeli
