#pragma once

#include <QAbstractScrollArea>
#include <string>

#include "import/KeptLinesHistory.h"
#include "import/KeptLinesText.h"

namespace tavmeli {

// An editable box of 8-bit text lines in a fixed-pitch font that draws only the lines on screen,
// so a text of a million lines is set at once: the text is moved into a KeptLinesText and nothing
// is laid out. Each line takes one row and is cut at the box's right edge (the whole line stays
// in the text); the view follows the caret sideways only while it stands beyond the edge. It
// edits as a plain text box does: caret, mouse and Shift selection, arrows, Home/End, PgUp/PgDn,
// typing (Latin-1 characters only; others are refused), Backspace/Delete, Return, Ctrl+A, the
// clipboard (pasted characters outside Latin-1 become '?'), Ctrl+Z/Ctrl+Shift+Z and the same in
// its context menu; Tab moves the focus on.
class ReportLinesView final : public QAbstractScrollArea {
    Q_OBJECT
  public:
    // Pixels between the frame and the first character, as a text document's margin.
    static constexpr int kTextMargin = 4;

    explicit ReportLinesView(QWidget* parent = nullptr);
    ~ReportLinesView() override;

    // Replaces the text (8-bit, lines ended by CR LF), forgets the edits and puts the caret at
    // the start.
    void setText(std::string text);
    const KeptLinesText& lines() const { return m_text; }

    TextPosition caret() const { return m_caret; }
    // The selection's two ends in text order; equal when nothing is selected.
    TextPosition selectionStart() const;
    TextPosition selectionEnd() const;
    // Moves the caret, keeping the selection's anchor when `select` is set.
    void moveCaret(TextPosition to, bool select = false);
    // Moves the caret up or down to the line, in the column it had before moving up and down
    // over shorter lines.
    void moveCaretToLine(std::size_t line, bool select = false);
    void selectAll();
    // Replaces the selection by the text ('\n' between lines), as one edit that can be undone.
    void replaceSelection(std::string_view text, bool typing = false);
    void copy() const;
    void cut();
    void paste();
    void undo();
    void redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    // The first line shown and the x offset, in characters, of what is shown.
    std::size_t firstShownLine() const;
    // The whole lines the box has room for.
    int shownRows() const;
    std::size_t firstShownColumn() const { return m_firstColumn; }
    // The viewport rectangle of the character cell at the position.
    QRect characterRect(TextPosition position) const;
    TextPosition positionAt(QPoint viewportPoint) const;

  Q_SIGNALS:
    // After each change of the text by the operator (typing, the clipboard, undo and redo).
    void textEdited();
    void caretMoved();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

  private:
    void moveCaretKeepingColumn(bool select);
    int rowHeight() const;
    qreal characterWidth() const;
    int shownColumns() const;
    void updateScrollBar();
    void ensureCaretVisible();
    // Tells assistive technology of an edit: the text taken away and put in at the position.
    void announceEdit(TextPosition at, std::string_view removed, std::string_view inserted);
    // Shows the text after an edit of it, the caret at its new place.
    void afterEdit(TextPosition caret);

    KeptLinesText m_text;
    KeptLinesHistory m_history;
    TextPosition m_caret;
    TextPosition m_anchor;
    // The column the caret keeps while it moves up and down over shorter lines.
    std::size_t m_wantedColumn = 0;
    std::size_t m_firstColumn = 0;
};

}  // namespace tavmeli
