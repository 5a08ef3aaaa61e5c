/*
 * Answers an accessibility client by asking the text box each time, keeping no copy of text, caret
 * or selection. The client speaks in int offsets and screen points, the box in line and column
 * positions and viewport points, so the methods convert between the two. The at, before and after
 * queries share rangeAt, which finds the unit at one offset; a neighbour is found by stepping
 * outside that unit and asking again. Qt reaches this class once installReportLinesAccessibility
 * has registered the factory.
 */
#include "ui/ReportLinesViewAccessible.h"

#include <QScrollBar>
#include <algorithm>
#include <tuple>

#include "ui/ReportLinesView.h"

namespace tavmeli {

namespace {

// A text this long or shorter is also given whole as the box's value.
constexpr std::size_t kLongestValue = std::size_t{64} * 1024;

// One byte becomes one QString character, so offsets counted in the kept text also fit the string
// handed out.
QString latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The name compared is the one in the class's meta-object, namespace included, so this literal
// must change together with the class name. Null tells Qt that this factory does not serve the
// object.
QAccessibleInterface* reportLinesAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("tavmeli::ReportLinesView") && object != nullptr &&
        object->isWidgetType()) {
        return new ReportLinesViewAccessible(static_cast<ReportLinesView*>(object));
    }
    return nullptr;
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

void installReportLinesAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&reportLinesAccessible);
        return true;
    }();
    (void)installed;
}

ReportLinesViewAccessible::ReportLinesViewAccessible(ReportLinesView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

ReportLinesView* ReportLinesViewAccessible::view() const {
    return static_cast<ReportLinesView*>(widget());
}

void* ReportLinesViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The caller gets a bare void*, so the pointer must become the text interface's base
        // first, which may lie at another address than the object itself.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReportLinesViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString ReportLinesViewAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        const KeptLinesText& lines = view()->lines();
        // A text of 65536 characters still comes back whole; one more gives an empty string, and
        // the client then reads it piecewise by offsets.
        return lines.characterCount() <= kLongestValue ? text(0, characterCount()) : QString();
    }
    return QAccessibleWidget::text(type);
}

void ReportLinesViewAccessible::selection(int selectionIndex, int* startOffset,
                                          int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        const KeptLinesText& lines = view()->lines();
        *startOffset = static_cast<int>(lines.offsetOf(view()->selectionStart()));
        *endOffset = static_cast<int>(lines.offsetOf(view()->selectionEnd()));
    }
}

int ReportLinesViewAccessible::selectionCount() const {
    return view()->selectionStart() == view()->selectionEnd() ? 0 : 1;
}

void ReportLinesViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ReportLinesViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // Moving the caret to where it already stands, without select, brings the anchor to it and
        // so ends the selection.
        view()->moveCaret(view()->caret());
    }
}

void ReportLinesViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    const KeptLinesText& lines = view()->lines();
    // The first move puts caret and anchor at the start, the second carries only the caret on.
    // With offsets 7 and 3 the caret ends at 3, while selection() reports 3 and 7, in text order.
    view()->moveCaret(lines.positionAt(static_cast<std::size_t>(std::max(0, startOffset))));
    view()->moveCaret(lines.positionAt(static_cast<std::size_t>(std::max(0, endOffset))), true);
}

int ReportLinesViewAccessible::cursorPosition() const {
    return static_cast<int>(view()->lines().offsetOf(view()->caret()));
}

void ReportLinesViewAccessible::setCursorPosition(int position) {
    view()->moveCaret(view()->lines().positionAt(static_cast<std::size_t>(std::max(0, position))));
}

QString ReportLinesViewAccessible::text(int startOffset, int endOffset) const {
    const KeptLinesText& lines = view()->lines();
    const std::string text =
        lines.textBetween(lines.positionAt(static_cast<std::size_t>(std::max(0, startOffset))),
                          lines.positionAt(static_cast<std::size_t>(std::max(0, endOffset))));
    return latin1(text);
}

// Works in columns within the line that holds the offset and adds the line's own offset at the
// end. NoBoundary takes the whole text; types other than character and word keep the initial
// range, the line without its break.
std::pair<int, int> ReportLinesViewAccessible::rangeAt(
    int offset, QAccessible::TextBoundaryType boundaryType) const {
    const KeptLinesText& lines = view()->lines();
    const int count = characterCount();
    if (boundaryType == QAccessible::NoBoundary) {
        return {0, count};
    }
    const TextPosition at =
        lines.positionAt(static_cast<std::size_t>(std::clamp(offset, 0, count)));
    const std::string_view line = lines.line(at.line);
    const auto lineOffset = static_cast<int>(lines.offsetOf({at.line, 0}));
    std::size_t start = 0;
    std::size_t end = line.size();
    if (boundaryType == QAccessible::CharBoundary) {
        // At a line's end the character is its line break.
        start = at.column;
        // In a text of the two lines "ab" and "cd", offset 2 is the line break and gives 2 to 3;
        // offset 5, the text's end, gives the empty range 5 to 5.
        end =
            at.column < line.size() || at.line + 1 < lines.lineCount() ? at.column + 1 : at.column;
    } else if (boundaryType == QAccessible::WordBoundary) {
        // The word that holds the character at the offset; a blank or a line break holds none.
        start = end = at.column;
        // In "ab cd" offset 4 widens to 3 and 5; offset 2, the blank, keeps start equal to end,
        // which the before and after searches read as no word.
        if (at.column < line.size() && !blank(line[at.column])) {
            while (start > 0 && !blank(line[start - 1])) {
                --start;
            }
            while (end < line.size() && !blank(line[end])) {
                ++end;
            }
        }
    }
    return {lineOffset + static_cast<int>(start), lineOffset + static_cast<int>(end)};
}

QString ReportLinesViewAccessible::textAtOffset(int offset,
                                                QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const {
    std::tie(*startOffset, *endOffset) = rangeAt(offset, boundaryType);
    return text(*startOffset, *endOffset);
}

QString ReportLinesViewAccessible::textBeforeOffset(int offset,
                                                    QAccessible::TextBoundaryType boundaryType,
                                                    int* startOffset, int* endOffset) const {
    // The offset before a line's start is the previous line's break, which rangeAt counts to that
    // line. For words in "ab cd", offset 4 starts at 3, so the search tries 2, the blank, then 1,
    // and returns 0 to 2.
    int before = rangeAt(offset, boundaryType).first - 1;
    // Words are separated by blanks and line breaks, which belong to no word.
    while (boundaryType == QAccessible::WordBoundary && before >= 0 &&
           rangeAt(before, boundaryType).first == rangeAt(before, boundaryType).second) {
        --before;
    }
    if (before < 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(before, boundaryType, startOffset, endOffset);
}

QString ReportLinesViewAccessible::textAfterOffset(int offset,
                                                   QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const {
    const auto [start, end] = rangeAt(offset, boundaryType);
    // A line's range leaves out its line break; a character's and a word's end where the next
    // one may start.
    const bool lines =
        boundaryType != QAccessible::CharBoundary && boundaryType != QAccessible::WordBoundary;
    int after = lines ? end + 1 : end;
    const int count = characterCount();
    while (boundaryType == QAccessible::WordBoundary && after < count &&
           rangeAt(after, boundaryType).first == rangeAt(after, boundaryType).second) {
        ++after;
    }
    if (after >= count || (boundaryType == QAccessible::NoBoundary) || start == count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(after, boundaryType, startOffset, endOffset);
}

int ReportLinesViewAccessible::characterCount() const {
    return static_cast<int>(view()->lines().characterCount());
}

QRect ReportLinesViewAccessible::characterRect(int offset) const {
    const TextPosition at =
        view()->lines().positionAt(static_cast<std::size_t>(std::max(0, offset)));
    const QRect cell = view()->characterRect(at);
    return {view()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

int ReportLinesViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local)) {
        return -1;
    }
    return static_cast<int>(view()->lines().offsetOf(view()->positionAt(local)));
}

void ReportLinesViewAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    const TextPosition at =
        view()->lines().positionAt(static_cast<std::size_t>(std::max(0, startIndex)));
    // The bar's value is a line number. setValue holds it within the bar's range, so a line near
    // the end may not reach the top.
    view()->verticalScrollBar()->setValue(static_cast<int>(at.line));
}

// The whole text is one run without attributes; its end is never less than the offset asked for.
QString ReportLinesViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return {};
}

}  // namespace tavmeli
