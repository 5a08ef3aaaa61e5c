#include "ui/ChunkedTextView.h"

#include <QEvent>
#include <QTextCursor>
#include <QTimer>

namespace tavmeli {
namespace {

// Characters the box takes at once, and with each later turn of the event loop: a few screens,
// and then some thousand lines at a time, each a short pause only.
constexpr qsizetype kFirstFill = qsizetype{32} * 1024;
constexpr qsizetype kLaterFill = qsizetype{160} * 1024;

// The end of the line that holds position `from`, or the end of the text.
qsizetype endOfLineFrom(const QString& text, qsizetype from) {
    if (from >= text.size()) {
        return text.size();
    }
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), from);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

}  // namespace

ChunkedTextView::ChunkedTextView(QWidget* parent) : QPlainTextEdit(parent) {
    // An edit of the user's acts on the whole text, so a fill still under way ends first.
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

void ChunkedTextView::setTextInChunks(QString text) {
    ++m_fillGeneration;
    m_pendingText.clear();
    m_pendingOffset = 0;
    document()->setUndoRedoEnabled(true);
    const qsizetype first = endOfLineFrom(text, kFirstFill);
    if (first == text.size()) {
        setPlainText(text);
        return;
    }
    setPlainText(text.left(first));
    m_pendingText = std::move(text);
    m_pendingOffset = first;
    // Appending is not an edit of the user's to undo.
    document()->setUndoRedoEnabled(false);
    scheduleNextPiece();
}

void ChunkedTextView::scheduleNextPiece() {
    const unsigned generation = m_fillGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_fillGeneration) {
            appendPendingText(kLaterFill);
        }
    });
}

void ChunkedTextView::appendPendingText(qsizetype maximum) {
    if (m_pendingText.isEmpty()) {
        return;
    }
    const qsizetype end = endOfLineFrom(m_pendingText, m_pendingOffset + maximum);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(
        QStringView(m_pendingText).sliced(m_pendingOffset, end - m_pendingOffset).toString());
    m_pendingOffset = end;
    if (end == m_pendingText.size()) {
        m_pendingText.clear();
        m_pendingOffset = 0;
        document()->setUndoRedoEnabled(true);
        return;
    }
    scheduleNextPiece();
}

bool ChunkedTextView::isFilling() const {
    return !m_pendingText.isEmpty();
}

void ChunkedTextView::finishFilling() {
    if (!m_pendingText.isEmpty()) {
        ++m_fillGeneration;
        appendPendingText(m_pendingText.size());
    }
}

QString ChunkedTextView::wholeText() {
    finishFilling();
    return toPlainText();
}

bool ChunkedTextView::eventFilter(QObject* watched, QEvent* event) {
    if (isFilling() && (watched == this || watched == viewport())) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::Drop:
                finishFilling();
                break;
            default:
                break;
        }
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace tavmeli
