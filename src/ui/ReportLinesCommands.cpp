/*
 * Turns key presses and a context menu into calls on a ReportLinesView. A key is sorted by the
 * same three tests, shortcut, movement, then editing, whether a caller only asks if the key
 * belongs here or has it carried out, so the two answers agree. The caret, selection and text stay
 * in the view; the functions here read them, work out a new position or replacement and hand it
 * back. Nothing is kept between keys.
 */
#include "ui/ReportLinesCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <array>

#include "ui/ReportLinesView.h"

namespace tavmeli {

namespace {

// Keep in step with applyShortcut, whose last branch takes whatever it has not matched as Redo: a
// key added only here would redo.
constexpr std::array kShortcuts = {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                   QKeySequence::Paste,     QKeySequence::Undo, QKeySequence::Redo};

// Ctrl+Shift+Z counts whatever the platform's own Redo keys are.
bool isShortcut(const QKeyEvent& key) {
    return std::any_of(kShortcuts.begin(), kShortcuts.end(),
                       [&key](QKeySequence::StandardKey k) { return key.matches(k); }) ||
           key.keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// Shift and the keypad flag are dropped, so a capital letter or the keypad's Enter counts as
// unmodified.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent& key) {
    return key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
}

bool isMovement(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// Backspace, Delete and Enter edit only without Ctrl, Alt or Meta; other keys edit when they
// produce printable text, so Tab is not taken. Characters beyond 8 bits still count here and are
// refused in applyEditing.
bool isEditing(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return modifiersOf(key) == Qt::NoModifier;
        default:
            break;
    }
    const Qt::KeyboardModifiers modifiers = modifiersOf(key);
    // Ctrl and Alt make shortcuts and mnemonics (AltGr arrives as Ctrl+Alt on some systems).
    if (modifiers != Qt::NoModifier && modifiers != (Qt::ControlModifier | Qt::AltModifier) &&
        modifiers != Qt::GroupSwitchModifier) {
        return false;
    }
    const QString text = key.text();
    // std::all_of is true for an empty text, so keys that type nothing, such as F5, need the first
    // test.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool blank(char c) {
    return c == ' ' || c == '\t';
}

// The start of the next word (forward) or of this or the last word (backward), across lines.
TextPosition wordFrom(const KeptLinesText& text, TextPosition at, bool forward) {
    // One call crosses at most one line break, so the line is fetched once. In "ab  cd", forward
    // from column 0 passes the word to 2 and the blanks to 4; backward from 4 passes the blanks to
    // 2 and the word to 0.
    std::string_view line = text.line(at.line);
    if (forward) {
        // At a line's end the step goes only to the start of the next line, even if that begins
        // with blanks; at the end of the text the position stays.
        if (at.column >= line.size()) {
            return at.line + 1 < text.lineCount() ? TextPosition{at.line + 1, 0} : at;
        }
        while (at.column < line.size() && !blank(line[at.column])) {
            ++at.column;
        }
        while (at.column < line.size() && blank(line[at.column])) {
            ++at.column;
        }
        return at;
    }
    if (at.column == 0) {
        return at.line > 0 ? TextPosition{at.line - 1, text.line(at.line - 1).size()} : at;
    }
    while (at.column > 0 && blank(line[at.column - 1])) {
        --at.column;
    }
    while (at.column > 0 && !blank(line[at.column - 1])) {
        --at.column;
    }
    return at;
}

void applyShortcut(ReportLinesView& view, const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll)) {
        view.selectAll();
    } else if (key.matches(QKeySequence::Copy)) {
        view.copy();
    } else if (key.matches(QKeySequence::Cut)) {
        view.cut();
    } else if (key.matches(QKeySequence::Paste)) {
        view.paste();
    } else if (key.matches(QKeySequence::Undo)) {
        view.undo();
    } else {
        view.redo();
    }
}

void applyMovement(ReportLinesView& view, const QKeyEvent& key) {
    const KeptLinesText& text = view.lines();
    const bool select = key.modifiers().testFlag(Qt::ShiftModifier);
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    TextPosition caret = view.caret();
    // Counts on the text having at least one line, since the unsigned subtraction would wrap at
    // zero.
    const std::size_t lastLine = text.lineCount() - 1;
    // A page is one row less than is shown, so a row of context stays in sight: 20 rows move by
    // 19. A view of one row or none still moves by 1.
    const auto page = static_cast<std::size_t>(std::max(1, view.shownRows() - 1));
    // Without Shift, Left and Right first take the caret to the selection's edge.
    if (!select && view.selectionStart() != view.selectionEnd() && !control &&
        (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)) {
        view.moveCaret(key.key() == Qt::Key_Left ? view.selectionStart() : view.selectionEnd());
        return;
    }
    // Left, Right, Home and End work out a position and share the moveCaret call at the end. The
    // vertical keys give the view only a line, leave the column to it, and return at once.
    switch (key.key()) {
        case Qt::Key_Left:
            if (control) {
                caret = wordFrom(text, caret, false);
            } else if (caret.column > 0) {
                --caret.column;
            } else if (caret.line > 0) {
                caret = {caret.line - 1, text.line(caret.line - 1).size()};
            }
            break;
        case Qt::Key_Right:
            if (control) {
                caret = wordFrom(text, caret, true);
            } else if (caret.column < text.line(caret.line).size()) {
                ++caret.column;
            } else if (caret.line < lastLine) {
                caret = {caret.line + 1, 0};
            }
            break;
        case Qt::Key_Home:
            caret = control ? TextPosition{} : TextPosition{caret.line, 0};
            break;
        case Qt::Key_End:
            caret = control ? text.end() : TextPosition{caret.line, text.line(caret.line).size()};
            break;
        case Qt::Key_Up:
            view.moveCaretToLine(caret.line == 0 ? 0 : caret.line - 1, select);
            return;
        case Qt::Key_Down:
            view.moveCaretToLine(std::min(lastLine, caret.line + 1), select);
            return;
        case Qt::Key_PageUp:
            view.moveCaretToLine(caret.line > page ? caret.line - page : 0, select);
            return;
        default:
            view.moveCaretToLine(std::min(lastLine, caret.line + page), select);
            return;
    }
    view.moveCaret(caret, select);
}

void applyEditing(ReportLinesView& view, const QKeyEvent& key) {
    const KeptLinesText& text = view.lines();
    const bool selection = view.selectionStart() != view.selectionEnd();
    switch (key.key()) {
        case Qt::Key_Backspace:
            // Without a selection, Backspace first selects back over one character, and the
            // replacement below then removes it like any other selection. At column 0 it selects
            // from the end of the line before, which takes out the line break and joins the two
            // lines; at the start of the text the caret stays and the selection is empty.
            if (!selection) {
                const TextPosition caret = view.caret();
                view.moveCaret(caret.column > 0 ? TextPosition{caret.line, caret.column - 1}
                               : caret.line > 0
                                   ? TextPosition{caret.line - 1, text.line(caret.line - 1).size()}
                                   : caret,
                               true);
            }
            view.replaceSelection({});
            return;
        case Qt::Key_Delete:
            if (!selection) {
                const TextPosition caret = view.caret();
                const bool atLineEnd = caret.column >= text.line(caret.line).size();
                view.moveCaret(atLineEnd ? TextPosition{caret.line + 1, 0}
                                         : TextPosition{caret.line, caret.column + 1},
                               true);
            }
            view.replaceSelection({});
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            view.replaceSelection("\n");
            return;
        default:
            break;
    }
    // Only characters of the 8-bit text are typed; any other is refused with a beep.
    std::string bytes;
    // The whole text is checked before the view is touched, so a refused character leaves the
    // selection as it was. Code units up to 0xFF become one byte each, as in Latin-1: "é" is the
    // byte 0xE9, while "€" (U+20AC) is refused.
    for (const QChar c : key.text()) {
        if (c.unicode() > 0xFF) {
            QApplication::beep();
            return;
        }
        bytes += static_cast<char>(c.unicode());
    }
    view.replaceSelection(bytes, true);
}

}  // namespace

bool isReportLinesKey(const QKeyEvent& key) {
    return isShortcut(key) || isMovement(key.key()) || isEditing(key);
}

// Shortcuts are tested first because some also pass a later test: where Shift+Delete is a platform
// key for Cut, it would otherwise count as a plain Delete, as modifiersOf drops Shift. False means
// the key was not used and the view was not touched.
bool applyReportLinesKey(ReportLinesView& view, const QKeyEvent& key) {
    if (isShortcut(key)) {
        applyShortcut(view, key);
    } else if (isMovement(key.key())) {
        applyMovement(view, key);
    } else if (isEditing(key)) {
        applyEditing(view, key);
    } else {
        return false;
    }
    return true;
}

// Which entries are enabled is settled once, before the menu opens. exec() blocks until the menu
// closes, so the menu can live on the stack.
void showReportLinesMenu(ReportLinesView& view, const QPoint& globalPosition) {
    const bool selection = view.selectionStart() != view.selectionEnd();
    QMenu menu(&view);
    menu.addAction(QStringLiteral("&Undo"), QKeySequence::Undo, &view, &ReportLinesView::undo)
        ->setEnabled(view.canUndo());
    menu.addAction(QStringLiteral("&Redo"), QKeySequence::Redo, &view, &ReportLinesView::redo)
        ->setEnabled(view.canRedo());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Cu&t"), QKeySequence::Cut, &view, &ReportLinesView::cut)
        ->setEnabled(selection);
    menu.addAction(QStringLiteral("&Copy"), QKeySequence::Copy, &view, &ReportLinesView::copy)
        ->setEnabled(selection);
    // Only text can be pasted, so a clipboard holding just an image leaves the entry disabled.
    menu.addAction(QStringLiteral("&Paste"), QKeySequence::Paste, &view, &ReportLinesView::paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addSeparator();
    menu.addAction(QStringLiteral("Select &All"), QKeySequence::SelectAll, &view,
                   &ReportLinesView::selectAll);
    menu.exec(globalPosition);
}

}  // namespace tavmeli
