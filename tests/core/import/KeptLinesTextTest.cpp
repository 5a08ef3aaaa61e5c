// The kept lines with the operator's edits, checked against the same edits made on one plain
// string with '\n' line breaks.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "import/KeptLinesHistory.h"
#include "import/KeptLinesText.h"

namespace tavmeli {
namespace {

// The same text as one string: positions become offsets, the whole text gets CR LF.
class PlainText {
  public:
    // From a text with CR LF line ends.
    explicit PlainText(const std::string& text = {}) {
        // A CR is dropped only when an LF follows it, so "a\rb\r\n" becomes "a\rb\n". At the last
        // character the comparison sees one byte, which can't equal "\r\n", so a CR that ends the
        // text stays as text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "\r\n") != 0) {
                m_text += text[i];
            }
        }
    }

    // Walks line by line from the start of the text. The position must exist: past the last line
    // find() gives npos, and adding 1 wraps the offset round to 0. In "ab\ncd" the position {1, 1}
    // is 3 + 1 = 4.
    std::size_t offsetOf(TextPosition at) const {
        std::size_t offset = 0;
        for (std::size_t line = 0; line < at.line; ++line) {
            offset = m_text.find('\n', offset) + 1;
        }
        return offset + at.column;
    }
    void insert(TextPosition at, const std::string& text) { m_text.insert(offsetOf(at), text); }
    // Needs from <= to. With a reversed range the unsigned length wraps round and the rest of the
    // text would go, so callers swap the two first.
    void remove(TextPosition from, TextPosition to) {
        m_text.erase(offsetOf(from), offsetOf(to) - offsetOf(from));
    }
    std::vector<std::string> lines() const {
        // Begins with one empty line, so an empty text has one line and "a\n" has two, "a" and "".
        std::vector<std::string> lines{{}};
        for (const char c : m_text) {
            if (c == '\n') {
                lines.emplace_back();
            } else {
                lines.back() += c;
            }
        }
        return lines;
    }
    std::string crLf() const {
        std::string out;
        for (const char c : m_text) {
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return out;
    }
    const std::string& text() const { return m_text; }

  private:
    std::string m_text;
};

// An ASSERT that fails here leaves this helper, not the test that called it. The line counts are
// compared first because the loop indexes the kept lines by the plain string's count.
void expectSame(const KeptLinesText& kept, const PlainText& plain) {
    const std::vector<std::string> lines = plain.lines();
    ASSERT_EQ(kept.lineCount(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(kept.line(i), lines[i]) << "line " << i;
        ASSERT_EQ(kept.offsetOf({i, 0}), plain.offsetOf({i, 0})) << "line " << i;
    }
    EXPECT_EQ(kept.wholeText(), plain.crLf());
    // A line break counts as one character here but takes two bytes in the whole text: "x\r\ny"
    // has 3 characters and 4 bytes.
    EXPECT_EQ(kept.characterCount(), plain.text().size());
    EXPECT_EQ(kept.textBetween({}, kept.end()), plain.text());
}

TEST(KeptLinesText, readsLinesAsATextBoxCountsThem) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        // Stands apart from the text because a lone LF comes back as CR LF, so the whole text can
        // differ from the input.
        std::string whole;
    };
    const std::vector<Case> cases = {
        {"", {""}, ""},
        {"a > b\r\n", {"a > b", ""}, "a > b\r\n"},
        {"1>2\r\n3>4\r\n", {"1>2", "3>4", ""}, "1>2\r\n3>4\r\n"},
        {"x\r\ny", {"x", "y"}, "x\r\ny"},
        // A lone LF breaks the line as well and is read back as CR LF; a lone CR is text.
        {"a\nb\r\n", {"a", "b", ""}, "a\r\nb\r\n"},
        {"a\rb\r\n\r\n", {"a\rb", "", ""}, "a\rb\r\n\r\n"},
    };
    for (const Case& c : cases) {
        const KeptLinesText kept(c.text);
        ASSERT_EQ(kept.lineCount(), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(kept.line(i), c.lines[i]) << c.text;
        }
        EXPECT_EQ(kept.wholeText(), c.whole);
        std::string scratch;
        EXPECT_EQ(kept.wholeTextView(scratch), c.whole);
        // Reading alone must not mark the text as edited, not even where a lone LF reads back as
        // CR LF.
        EXPECT_FALSE(kept.isEdited());
    }
}

TEST(KeptLinesText, editsGiveWhatThePlainStringGives) {
    struct Edit {
        TextPosition from;
        TextPosition to;
        std::string inserted;
    };
    struct Case {
        const char* name;
        std::string text;
        std::vector<Edit> edits;
    };
    // Each row has 9 characters, so {0, 9} is the end of the first line, {0, 9} to {1, 0} covers
    // just its line break, and {3, 0} is the empty line after the last break.
    const std::string kept = "1 > 2  10\r\n2 > 3  20\r\n3 > 4  30\r\n";
    const std::vector<Case> cases = {
        {"type at a line's start", kept, {{{1, 0}, {1, 0}, "9"}, {{1, 1}, {1, 1}, "8"}}},
        {"backspace joins lines", kept, {{{0, 9}, {1, 0}, ""}}},
        {"return splits a line", kept, {{{1, 3}, {1, 3}, "\n"}}},
        {"paste lines mid-line", kept, {{{2, 4}, {2, 4}, "a\nb\nc"}}},
        {"replace across lines", kept, {{{0, 2}, {2, 5}, "x\ny"}}},
        {"remove everything", kept, {{{0, 0}, {3, 0}, ""}}},
        {"edit the empty last line", kept, {{{3, 0}, {3, 0}, "4 > 5  40"}, {{3, 9}, {3, 9}, "\n"}}},
        {"edit the same line twice", kept, {{{0, 9}, {0, 9}, "0"}, {{0, 0}, {0, 1}, "7"}}},
        {"type and delete on the line edited last",
         kept,
         {{{1, 0}, {1, 0}, "a"},
          {{1, 1}, {1, 1}, "b"},
          {{1, 0}, {1, 1}, ""},
          {{1, 5}, {1, 5}, "z"},
          {{1, 3}, {1, 6}, ""},
          {{0, 1}, {0, 1}, "q"},
          {{1, 0}, {1, 0}, "c"}}},
        {"positions past the end are clamped", kept, {{{9, 9}, {9, 9}, "z"}}},
        {"reversed range", kept, {{{2, 1}, {0, 3}, ""}}},
        {"an empty text", "", {{{0, 0}, {0, 0}, "a\n"}, {{1, 0}, {1, 0}, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptLinesText text(c.text);
        PlainText plain(c.text);
        for (const Edit& edit : c.edits) {
            // The plain string can't take positions past the end or a reversed range, so it gets
            // them clamped and in order. The kept lines get the raw range in remove(), which puts
            // their own handling of it to the test. Both ends are clamped before anything is
            // removed, while they still refer to the old text.
            TextPosition from = text.clamped(edit.from);
            TextPosition to = text.clamped(edit.to);
            if (to < from) {
                std::swap(from, to);
            }
            plain.remove(from, to);
            plain.insert(from, edit.inserted);
            text.remove(edit.from, edit.to);
            // The start of the removed range is still a valid position after the removal, so the
            // insertion can use it unchanged.
            const TextPosition after = text.insert(from, edit.inserted);
            EXPECT_EQ(text.offsetOf(after), plain.offsetOf(from) + edit.inserted.size());
        }
        expectSame(text, plain);
        EXPECT_TRUE(text.isEdited());
    }
}

// Many edits anywhere, long and short, with undo and redo between them, keep the lines, offsets
// and text the same as the plain string's; undoing all of them gives back the kept text.
TEST(KeptLinesText, aLongRunOfEditsWithUndoMatchesThePlainString) {
    std::string start;
    for (int i = 0; i < 300; ++i) {
        start += std::to_string(i) + " > " + std::to_string(i + 1) + "   " + std::to_string(i * 7) +
                 "\r\n";
    }
    KeptLinesText text(start);
    KeptLinesHistory history;
    // states[current] is the text expected now; the entries before it are reached by undo, those
    // after it by redo.
    std::vector<PlainText> states{PlainText(text.textBetween({}, text.end()))};
    std::size_t current = 0;
    // The fixed seed and the plain remainders of the generator's output give the same run on each
    // platform; the standard's distributions may differ between libraries.
    std::mt19937 random(17);
    const std::vector<std::string> inserts = {
        "", "x", "\n", "ab\ncd", "\n\n", "q\n", std::string(5000, 'w')};
    const auto anywhere = [&] {
        // The line may be one past the last and the column is often beyond the line's end, so the
        // result has to be clamped before use.
        const std::size_t line = random() % (text.lineCount() + 1);
        return TextPosition{line, random() % 12};
    };
    for (int step = 0; step < 1500; ++step) {
        const unsigned what = random() % 10;
        // When there is nothing to undo or redo, the step becomes an edit instead. Moving by one
        // state relies on one undo taking back one replace.
        if (what == 0 && history.canUndo()) {
            history.undo(text);
            --current;
        } else if (what == 1 && history.canRedo()) {
            history.redo(text);
            ++current;
        } else {
            TextPosition from = text.clamped(anywhere());
            TextPosition to = random() % 3 == 0 ? text.clamped(anywhere()) : from;
            if (to < from) {
                std::swap(from, to);
            }
            const std::string& inserted = inserts[random() % inserts.size()];
            PlainText next = states[current];
            next.remove(from, to);
            next.insert(from, inserted);
            history.replace(text, from, to, inserted, random() % 2 == 0);
            // Forgets the undone states, as a new edit ends what could be redone. resize() needs
            // PlainText to have a default constructor.
            states.resize(current + 1);
            states.push_back(next);
            ++current;
        }
        // Comparing inside ASSERT_TRUE keeps a failure's message to the step, without printing two
        // texts that may run to many thousands of characters.
        ASSERT_TRUE(text.textBetween({}, text.end()) == states[current].text()) << "step " << step;
        // The full comparison finds each line's offset from the start of the plain string again,
        // which is too slow to repeat at each step.
        if (step % 100 == 0) {
            expectSame(text, states[current]);
        }
    }
    expectSame(text, states[current]);
    // undo() gives an empty result once nothing is left, which ends the loop.
    while (history.undo(text)) {
    }
    EXPECT_EQ(text.wholeText(), start);
    EXPECT_EQ(text.positionAt(text.offsetOf({250, 3})), (TextPosition{250, 3}));
}

// A snapshot handed to another thread keeps the text of its moment: the kept text itself while
// nothing was edited, and an edit afterwards changes neither it nor an edited text's snapshot.
TEST(KeptLinesText, aSnapshotKeepsTheTextOfItsMoment) {
    const std::string report = "0.00 > 0.50 10\r\n0.50 > 1.00 20\r\n";
    KeptLinesText lines(report);
    const std::shared_ptr<const std::string> unedited = lines.wholeTextSnapshot();
    EXPECT_EQ(*unedited, report);
    EXPECT_EQ(lines.wholeTextSnapshot(), unedited);  // shared, not copied

    lines.insert({0, 0}, "x");
    const std::shared_ptr<const std::string> edited = lines.wholeTextSnapshot();
    EXPECT_EQ(*edited, "x" + report);
    lines.insert({0, 0}, "y");
    EXPECT_EQ(*unedited, report);
    EXPECT_EQ(*edited, "x" + report);
    EXPECT_EQ(*lines.wholeTextSnapshot(), "yx" + report);
}

TEST(KeptLinesHistory, typedCharactersUndoAsOneEditAndTheCaretReturns) {
    KeptLinesText text(std::string("ab\r\ncd\r\n"));
    KeptLinesHistory history;
    TextPosition caret{1, 1};
    for (const char c : std::string("xyz")) {
        // The last argument marks the edit as typed. Each character goes in where the caret came
        // back, so the three join into one undo step.
        caret = history.replace(text, caret, caret, std::string(1, c), true);
    }
    caret = history.replace(text, caret, caret, "\n", true);
    EXPECT_EQ(text.wholeText(), "ab\r\ncxyz\r\nd\r\n");
    // The line break was passed as typed too, yet it is a step of its own: the first undo takes
    // back just the break and puts the caret after "xyz".
    EXPECT_EQ(history.undo(text)->caret, (TextPosition{1, 4}));
    const auto typed = history.undo(text);
    EXPECT_EQ(typed->caret, (TextPosition{1, 1}));
    // The result describes the change the undo made to the text, not the first edit: "xyz" went
    // out and nothing came in.
    EXPECT_EQ(typed->removed, "xyz");
    EXPECT_EQ(typed->inserted, "");
    EXPECT_EQ(text.wholeText(), "ab\r\ncd\r\n");
    EXPECT_FALSE(history.undo(text).has_value());
    EXPECT_EQ(history.redo(text)->caret, (TextPosition{1, 4}));
    EXPECT_EQ(text.wholeText(), "ab\r\ncxyzd\r\n");
    // A new edit drops what was undone.
    history.replace(text, {0, 0}, {0, 1}, "A");
    // One redo brought back "xyz", so the line break was still waiting to be redone until this
    // edit.
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(text.wholeText(), "Ab\r\ncxyzd\r\n");
}

TEST(KeptLinesText, aMillionLinesAreFoundAndEditedInPlace) {
    std::string big;
    const std::string row = "1234.00 > 1234.50      12345.6\r\n";
    big.reserve(row.size() * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        big += row;
    }
    // Taken before the move. A string this long lives on the heap, and moving it hands over the
    // same buffer, so an equal address later proves that no copy was made.
    const char* const bytes = big.data();
    KeptLinesText text(std::move(big));
    ASSERT_EQ(text.lineCount(), 1'000'001U);
    // The kept text is the string handed over, not a copy.
    EXPECT_EQ(text.line(0).data(), bytes);
    std::string scratch;
    EXPECT_EQ(text.wholeTextView(scratch).data(), bytes);
    // The insertion makes 1,000,002 lines and the removal takes one data row with its line break,
    // which gives 1,000,001 again. The second edit's positions count the line just inserted.
    text.insert({500'000, 0}, "new\n");
    text.remove({999'999, 0}, {1'000'000, 0});
    ASSERT_EQ(text.lineCount(), 1'000'001U);
    EXPECT_EQ(text.line(500'000), "new");
    EXPECT_EQ(text.line(500'001), "1234.00 > 1234.50      12345.6");
    EXPECT_EQ(text.line(1'000'000), "");
    // "new" with its CR LF adds 5 bytes and the removed row takes 32: 32,000,000 + 5 - 32 =
    // 31,999,973.
    EXPECT_EQ(text.wholeText().size(), row.size() * 1'000'000 + 5 - row.size());
    EXPECT_EQ(text.wholeTextView(scratch), text.wholeText());
}

}  // namespace
}  // namespace tavmeli
