#include "ui/ChunkedTextView.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextBlockUserData>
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

// What a cut line's block keeps of the line: the mark it shows and the rest it does not.
class CutLineData final : public QTextBlockUserData {
  public:
    CutLineData(QString mark, QString rest) : m_mark(std::move(mark)), m_rest(std::move(rest)) {}
    // The block's text with the rest in place of the mark, while the mark stands unchanged.
    QString wholeLine(QString shown) const {
        if (shown.endsWith(m_mark)) {
            shown.chop(m_mark.size());
            shown += m_rest;
        }
        return shown;
    }

  private:
    QString m_mark;
    QString m_rest;
};

}  // namespace

QString ChunkedTextView::cutLineMark(qsizetype hiddenCharacters) {
    return QStringLiteral(" \u2026 [line cut here: %1 more characters not shown]")
        .arg(hiddenCharacters);
}

QString ChunkedTextView::withLongLinesCut(const QString& text) {
    QString shown;
    qsizetype copied = 0;
    int line = 0;
    for (qsizetype start = 0; start < text.size(); ++line) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = text.size();
        }
        if (end - start > kLongestShownLine) {
            if (shown.isEmpty()) {
                shown.reserve(text.size());
            }
            const qsizetype cut = start + kLongestShownLine;
            shown += QStringView(text).sliced(copied, cut - copied);
            CutLine cutLine{line, cutLineMark(end - cut), text.sliced(cut, end - cut)};
            shown += cutLine.mark;
            m_untiedCutLines.push_back(std::move(cutLine));
            copied = end;
        }
        start = end + 1;
    }
    if (m_untiedCutLines.empty()) {
        return text;
    }
    shown += QStringView(text).sliced(copied);
    return shown;
}

void ChunkedTextView::attachCutLines() {
    // Every block but the last is a whole line while a fill is under way.
    const int wholeLines = document()->blockCount() - (isFilling() ? 1 : 0);
    while (m_nextUntied < m_untiedCutLines.size() &&
           m_untiedCutLines[m_nextUntied].line < wholeLines) {
        CutLine& cut = m_untiedCutLines[m_nextUntied++];
        document()->findBlockByNumber(cut.line).setUserData(
            new CutLineData(std::move(cut.mark), std::move(cut.rest)));
        ++m_cutLineCount;
    }
    if (m_nextUntied == m_untiedCutLines.size()) {
        m_untiedCutLines.clear();
        m_nextUntied = 0;
    }
}

ChunkedTextView::ChunkedTextView(QWidget* parent) : QPlainTextEdit(parent) {
    // An edit of the user's acts on the whole text, so a fill still under way ends first.
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

void ChunkedTextView::setTextInChunks(QString text) {
    ++m_fillGeneration;
    m_pendingText.clear();
    m_pendingOffset = 0;
    m_untiedCutLines.clear();
    m_nextUntied = 0;
    m_cutLineCount = 0;
    document()->setUndoRedoEnabled(true);
    text = withLongLinesCut(text);
    const qsizetype first = endOfLineFrom(text, kFirstFill);
    if (first == text.size()) {
        setPlainText(text);
        attachCutLines();
        return;
    }
    setPlainText(text.left(first));
    m_pendingText = std::move(text);
    m_pendingOffset = first;
    attachCutLines();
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
        attachCutLines();
        document()->setUndoRedoEnabled(true);
        return;
    }
    attachCutLines();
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
    if (m_cutLineCount == 0) {
        return toPlainText();
    }
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) {
            text += QLatin1Char('\n');
        }
        if (const auto* cut = dynamic_cast<const CutLineData*>(block.userData())) {
            text += cut->wholeLine(block.text());
        } else {
            text += block.text();
        }
    }
    // As toPlainText gives the text.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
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
