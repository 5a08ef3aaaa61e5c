#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace tavmeli {

// A plain text box that takes a long text in pieces: the first screens show at once and the rest
// is appended, some thousand lines at a time, while the event loop turns, so the window answers
// at once. Reading the text, or any edit of the user's, completes a fill still under way first, so
// both always act on the whole text.
class ChunkedTextView final : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit ChunkedTextView(QWidget* parent = nullptr);

    // Replaces the text; a later call ends an earlier fill, whose rest never comes back.
    void setTextInChunks(QString text);
    bool isFilling() const;
    // Appends at once whatever the fill has still to append.
    void finishFilling();
    // The whole text, a fill under way completed first.
    QString wholeText();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void appendPendingText(qsizetype maximum);
    void scheduleNextPiece();

    // What the fill has still to append, from m_pendingOffset on.
    QString m_pendingText;
    qsizetype m_pendingOffset = 0;
    // Counts the fills, so a piece scheduled for an ended fill does nothing.
    unsigned m_fillGeneration = 0;
};

}  // namespace tavmeli
