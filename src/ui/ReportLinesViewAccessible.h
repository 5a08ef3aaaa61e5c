#pragma once

#include <QAccessibleWidget>
#include <utility>

namespace tavmeli {

class ReportLinesView;

// What assistive technology sees of the report lines box: an editable text whose characters,
// caret and selection are read from the kept lines on demand (offsets count one character per
// line break), so a million lines cost nothing until something asks.
class ReportLinesViewAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ReportLinesViewAccessible(ReportLinesView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    ReportLinesView* view() const;
    // The offsets of the character, word or line at the offset (a word is what stands between
    // blanks; a blank gives an empty range).
    std::pair<int, int> rangeAt(int offset, QAccessible::TextBoundaryType boundaryType) const;
};

// Makes Qt's accessibility use ReportLinesViewAccessible for every ReportLinesView; safe to call
// more than once.
void installReportLinesAccessibility();

}  // namespace tavmeli
