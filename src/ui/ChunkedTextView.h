#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <vector>

namespace tavmeli {

// A plain text box that takes a long text in pieces: the first screens show at once and the rest
// is appended, some thousand lines at a time, while the event loop turns, so the window answers
// at once. Reading the text, or any edit of the user's, completes a fill still under way first, so
// both always act on the whole text. A line too long to lay out at once is shown cut, ended by a
// visible mark; the text read back holds the whole line again, with the user's edits of the shown
// part (an edit into the mark itself takes the line as it is shown).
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

    // The characters a line shows at most; a longer one is cut there and given the mark.
    static constexpr qsizetype kLongestShownLine = 1000;
    // The mark that ends a cut line, for the number of characters not shown.
    static QString cutLineMark(qsizetype hiddenCharacters);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void appendPendingText(qsizetype maximum);
    void scheduleNextPiece();
    // The text with every long line cut; the cut-off rests kept in order of their lines.
    QString withLongLinesCut(const QString& text);
    // Ties the kept rests to the blocks of the whole lines the box holds so far.
    void attachCutLines();

    // The lines cut and not yet tied to their blocks: the line's number and the rest not shown.
    struct CutLine {
        int line = 0;
        QString mark;
        QString rest;
    };
    std::vector<CutLine> m_untiedCutLines;
    std::size_t m_nextUntied = 0;
    int m_cutLineCount = 0;

    // What the fill has still to append, from m_pendingOffset on.
    QString m_pendingText;
    qsizetype m_pendingOffset = 0;
    // Counts the fills, so a piece scheduled for an ended fill does nothing.
    unsigned m_fillGeneration = 0;
};

}  // namespace tavmeli
