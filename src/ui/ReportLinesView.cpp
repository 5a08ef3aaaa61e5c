/*
 * Shows and edits the text as one-byte characters in a grid of equal cells, so positions and
 * pixels convert into each other by plain arithmetic. The vertical scroll bar's value is the first
 * line shown, and m_firstColumn is its sideways counterpart. The caret and the anchor span the
 * selection. Each edit runs through the history, is announced to assistive tools and ends in
 * afterEdit; caret moves from keys, mouse and edits all end in moveCaretKeepingColumn, which
 * scrolls, repaints and signals.
 */
#include "ui/ReportLinesView.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/ReportLinesCommands.h"
#include "ui/ReportLinesViewAccessible.h"

namespace tavmeli {

namespace {

// One byte becomes one QChar, so columns and offsets mean the same in the bytes and in the
// QString.
QString latin1String(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The shown form of a line's bytes: control characters take a cell as a blank does.
QString shownText(std::string_view bytes) {
    QString text = latin1String(bytes);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

// Text for the box: CR LF and CR become '\n'; a character outside Latin-1 becomes `refused`
// (or is left out when `refused` is 0).
std::string latin1Text(const QString& text, char refused) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            bytes += '\n';
            // Skips the LF of a CR LF pair, so "a\r\nb" becomes "a\nb" with a single break.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
        } else if (c <= 0xFF) {
            bytes += static_cast<char>(c);
        } else if (refused != 0 && !text[i].isLowSurrogate()) {
            // A character beyond 16 bits arrives as two surrogates; only the first adds the
            // replacement, so an emoji gives one mark, not two.
            bytes += refused;
        }
    }
    return bytes;
}

bool isWordByte(char c) {
    return c != ' ' && c != '\t';
}

}  // namespace

ReportLinesView::ReportLinesView(QWidget* parent) : QAbstractScrollArea(parent) {
    installReportLinesAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // The scroll bar counts lines, not pixels, so one step is one line.
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    updateScrollBar();
}

ReportLinesView::~ReportLinesView() = default;

// Starts afresh with a new text: the undo steps refer to positions in the old one and are dropped.
// Neither textEdited nor caretMoved is emitted, so a caller has to update whatever depends on
// them.
void ReportLinesView::setText(std::string text) {
    m_text.assign(std::move(text));
    m_history.clear();
    m_caret = m_anchor = {};
    m_wantedColumn = 0;
    m_firstColumn = 0;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, 0);
        QAccessible::updateAccessibility(&moved);
    }
}

// The caret may stand before or after the anchor; code that needs the range in text order uses
// this and selectionEnd.
TextPosition ReportLinesView::selectionStart() const {
    return std::min(m_caret, m_anchor);
}

TextPosition ReportLinesView::selectionEnd() const {
    return std::max(m_caret, m_anchor);
}

int ReportLinesView::rowHeight() const {
    // At least 1, because the row height is used as a divisor.
    return std::max(1, fontMetrics().lineSpacing());
}

qreal ReportLinesView::characterWidth() const {
    // The width of '0' stands for every character. Cells, caret and highlight therefore match the
    // drawn text only in a fixed-pitch font.
    return std::max<qreal>(1.0, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
}

int ReportLinesView::shownRows() const {
    // Counts whole rows only: 200 pixels below the margin and rows of 15 give 13.
    return std::max(1, (viewport()->height() - kTextMargin) / rowHeight());
}

int ReportLinesView::shownColumns() const {
    return std::max(1, static_cast<int>((viewport()->width() - kTextMargin) / characterWidth()));
}

std::size_t ReportLinesView::firstShownLine() const {
    return static_cast<std::size_t>(std::max(0, verticalScrollBar()->value()));
}

void ReportLinesView::updateScrollBar() {
    const auto lines = static_cast<qint64>(m_text.lineCount());
    const int rows = shownRows();
    // The last page ends with the last line: 100 lines with 30 rows shown scroll from 0 to 70. The
    // value is capped because the scroll bar holds an int.
    const qint64 maximum = std::max<qint64>(0, lines - rows);
    verticalScrollBar()->setRange(0, static_cast<int>(std::min<qint64>(maximum, INT_MAX)));
    verticalScrollBar()->setPageStep(rows);
}

QRect ReportLinesView::characterRect(TextPosition position) const {
    const qreal width = characterWidth();
    // Signed, so that a position above or left of the shown part gives a negative offset instead
    // of wrapping round.
    const auto row = static_cast<qint64>(position.line) - static_cast<qint64>(firstShownLine());
    const auto column = static_cast<qint64>(position.column) - static_cast<qint64>(m_firstColumn);
    // Both edges are rounded, not the width, so neighbouring cells meet without gaps: with a width
    // of 7.4, cell 0 covers 0 to 7 and cell 1 covers 7 to 15.
    const int left =
        kTextMargin + static_cast<int>(std::lround(static_cast<double>(column) * width));
    const int right =
        kTextMargin + static_cast<int>(std::lround(static_cast<double>(column + 1) * width));
    return {left, kTextMargin + static_cast<int>(row) * rowHeight(), right - left, rowHeight()};
}

TextPosition ReportLinesView::positionAt(QPoint point) const {
    const int row = std::max(0, (point.y() - kTextMargin) / rowHeight());
    // Rounds to the nearest edge between cells, where the caret can stand: with a width of 8, 11
    // pixels past the margin give column 1 and 13 give column 2.
    const double column = std::round((point.x() - kTextMargin) / characterWidth());
    return m_text.clamped({firstShownLine() + static_cast<std::size_t>(row),
                           m_firstColumn + static_cast<std::size_t>(std::max(0.0, column))});
}

void ReportLinesView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.base());
    painter.setFont(font());
    const int ascent = fontMetrics().ascent();
    const TextPosition from = selectionStart();
    const TextPosition to = selectionEnd();
    const std::size_t first = firstShownLine();
    // One row more than fits whole, for the row cut off at the bottom; the columns below get one
    // more for the same reason.
    const std::size_t last = std::min(m_text.lineCount(), first + shownRows() + 1);
    const auto columns = static_cast<std::size_t>(shownColumns()) + 1;
    for (std::size_t line = first; line < last; ++line) {
        const std::string_view bytes = m_text.line(line);
        // Only the visible slice of a line is converted and drawn. The size check comes first
        // because substr throws when it starts beyond the end.
        const std::string_view shown = m_firstColumn < bytes.size()
                                           ? bytes.substr(m_firstColumn, columns)
                                           : std::string_view{};
        const QRect row = characterRect({line, m_firstColumn});
        const QString text = shownText(shown);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QPoint(row.left(), row.top() + ascent), text);
        if (from == to || line < from.line || line > to.line) {
            continue;
        }
        // The selected part, a line break included as one cell, in the highlight colours.
        const std::size_t start = line == from.line ? from.column : 0;
        // For a line whose break is selected the end is one past its text: "abc" is highlighted in
        // cells 0 to 3.
        const std::size_t end = line == to.line ? to.column : bytes.size() + 1;
        // Happens when the selection ends at column 0 of its last line.
        if (end <= start) {
            continue;
        }
        const QRect selected(characterRect({line, start}).topLeft(),
                             characterRect({line, end - 1}).bottomRight());
        // The same text is drawn again at the same place, clipped to the selection, so the glyphs
        // lie exactly over the first ones. restore() lifts the clip before the next line.
        painter.save();
        painter.setClipRect(selected);
        painter.fillRect(selected, colours.highlight());
        painter.setPen(colours.color(QPalette::HighlightedText));
        painter.drawText(QPoint(row.left(), row.top() + ascent), text);
        painter.restore();
    }
    if (hasFocus()) {
        const QRect caret = characterRect(m_caret);
        painter.fillRect(QRect(caret.left(), caret.top(), 1, caret.height()),
                         colours.color(QPalette::Text));
    }
}

void ReportLinesView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void ReportLinesView::ensureCaretVisible() {
    const auto rows = static_cast<std::size_t>(shownRows());
    const std::size_t first = firstShownLine();
    if (m_caret.line < first) {
        verticalScrollBar()->setValue(static_cast<int>(m_caret.line));
    } else if (m_caret.line >= first + rows) {
        verticalScrollBar()->setValue(static_cast<int>(m_caret.line - rows + 1));
    }
    // Sideways the view moves only while the caret would stand beyond the right edge.
    const auto columns = static_cast<std::size_t>(shownColumns());
    // The view returns to column 0 as soon as the caret fits there. Otherwise the caret comes to
    // the right edge: with 80 columns, column 100 makes 21 the first.
    if (m_caret.column < columns) {
        m_firstColumn = 0;
    } else if (m_caret.column < m_firstColumn || m_caret.column >= m_firstColumn + columns) {
        m_firstColumn = m_caret.column - columns + 1;
    }
}

// Sets the wanted column anew, so a later move up or down aims for the column reached here.
void ReportLinesView::moveCaret(TextPosition to, bool select) {
    m_caret = m_text.clamped(to);
    m_wantedColumn = m_caret.column;
    moveCaretKeepingColumn(select);
}

// Leaves m_wantedColumn as it is: from column 40, a short line holds the caret at its end, and the
// next long line brings it back to 40.
void ReportLinesView::moveCaretToLine(std::size_t line, bool select) {
    m_caret = m_text.clamped({line, m_wantedColumn});
    moveCaretKeepingColumn(select);
}

// Expects m_caret to be set already. Without select the anchor follows the caret, which drops the
// selection.
void ReportLinesView::moveCaretKeepingColumn(bool select) {
    if (!select) {
        m_anchor = m_caret;
    }
    ensureCaretVisible();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, static_cast<int>(m_text.offsetOf(m_caret)));
        QAccessible::updateAccessibility(&moved);
        // With select set, a selection that has shrunk to nothing is reported too, so assistive
        // tools learn that it is gone.
        if (m_caret != m_anchor || select) {
            QAccessibleTextSelectionEvent selection(
                this, static_cast<int>(m_text.offsetOf(selectionStart())),
                static_cast<int>(m_text.offsetOf(selectionEnd())));
            QAccessible::updateAccessibility(&selection);
        }
    }
    // Emitted also when the caret was asked to move but stayed where it was, as at the start of
    // the text.
    Q_EMIT caretMoved();
}

void ReportLinesView::selectAll() {
    // The anchor goes to the start and the caret to the end, so the view scrolls to the last
    // lines.
    m_anchor = {};
    moveCaret(m_text.end(), true);
}

void ReportLinesView::afterEdit(TextPosition caret) {
    // The range comes first: after added lines, moveCaret may scroll to a value that the old range
    // would cut off.
    updateScrollBar();
    moveCaret(caret);
    Q_EMIT textEdited();
}

void ReportLinesView::replaceSelection(std::string_view text, bool typing) {
    const TextPosition from = selectionStart();
    const TextPosition to = selectionEnd();
    // With nothing to remove or insert, no undo step is made and no signal is sent.
    if (from == to && text.empty()) {
        return;
    }
    // Fetched before the replacement, as the text is gone afterwards; without an active assistive
    // tool the copy is spared.
    const std::string removed =
        QAccessible::isActive() ? m_text.textBetween(from, to) : std::string();
    const TextPosition caret = m_history.replace(m_text, from, to, text, typing);
    // Text before the edit is unchanged, so from still names the same place in the new text. The
    // text change is announced before the caret event that afterEdit sends.
    announceEdit(from, removed, text);
    afterEdit(caret);
}

void ReportLinesView::announceEdit(TextPosition at, std::string_view removed,
                                   std::string_view inserted) {
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, static_cast<int>(m_text.offsetOf(at)),
                                          latin1String(removed), latin1String(inserted));
        QAccessible::updateAccessibility(&update);
    }
}

void ReportLinesView::copy() const {
    // An empty selection leaves the clipboard's content alone.
    if (m_caret == m_anchor) {
        return;
    }
    const std::string text = m_text.textBetween(m_caret, m_anchor);
    QGuiApplication::clipboard()->setText(latin1String(text));
}

void ReportLinesView::cut() {
    // Without a selection both calls return early, and clipboard and text stay as they are.
    copy();
    replaceSelection({});
}

void ReportLinesView::paste() {
    // Pasted characters outside Latin-1 turn into '?', whereas typed ones are refused.
    const std::string text = latin1Text(QGuiApplication::clipboard()->text(), '?');
    replaceSelection(text);
}

void ReportLinesView::undo() {
    // With nothing to undo, the result is empty and no signal goes out. A step brings its own
    // place, texts and caret, so it is announced and finished like a fresh edit.
    if (const auto step = m_history.undo(m_text)) {
        announceEdit(step->at, step->removed, step->inserted);
        afterEdit(step->caret);
    }
}

void ReportLinesView::redo() {
    if (const auto step = m_history.redo(m_text)) {
        announceEdit(step->at, step->removed, step->inserted);
        afterEdit(step->caret);
    }
}

void ReportLinesView::contextMenuEvent(QContextMenuEvent* event) {
    showReportLinesMenu(*this, event->globalPos());
}

void ReportLinesView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // With Shift the anchor stays, so the click extends the selection; without it both ends move
    // to the click.
    moveCaret(positionAt(event->position().toPoint()),
              event->modifiers().testFlag(Qt::ShiftModifier));
}

void ReportLinesView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton)) {
        // The press has set the anchor, so dragging moves only the caret's end of the selection.
        moveCaret(positionAt(event->position().toPoint()), true);
    }
}

void ReportLinesView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The word under the pointer: the characters between blanks.
    const TextPosition at = positionAt(event->position().toPoint());
    const std::string_view line = m_text.line(at.line);
    std::size_t start = at.column;
    std::size_t end = at.column;
    // Grows in both directions from the click: in "foo bar", column 5 gives 4 to 7. Between two
    // blanks neither loop runs, and the selection is empty.
    while (start > 0 && isWordByte(line[start - 1])) {
        --start;
    }
    while (end < line.size() && isWordByte(line[end])) {
        ++end;
    }
    // The anchor is set first, as moveCaret with select leaves it alone and takes the caret to the
    // word's end.
    m_anchor = {at.line, start};
    moveCaret({at.line, end}, true);
}

bool ReportLinesView::event(QEvent* event) {
    // Keys the box uses are not taken by the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride &&
        isReportLinesKey(*static_cast<QKeyEvent*>(event))) {
        // Once the override is accepted, Qt sends the key as an ordinary press, which reaches
        // keyPressEvent.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void ReportLinesView::keyPressEvent(QKeyEvent* event) {
    if (applyReportLinesKey(*this, *event)) {
        event->accept();
    } else {
        // An ignored key goes on to the parent widget, so Escape, for one, can still act on the
        // window.
        event->ignore();
    }
}

void ReportLinesView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Another font changes the row height and thereby the number of rows that the scroll range is
    // built on.
    if (event->type() == QEvent::FontChange) {
        updateScrollBar();
        viewport()->update();
    }
}

void ReportLinesView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The caret is drawn only while the box has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void ReportLinesView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool ReportLinesView::focusNextPrevChild(bool next) {
    // Tab moves on to the next control rather than into the text.
    return QWidget::focusNextPrevChild(next);
}

}  // namespace tavmeli
