#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <string>

#include "app/ManagedWindow.h"

namespace tavmeli {

// Second page of the report import: shows the report's data lines in a fixed-pitch box and places
// the two column ends over them, each edited by a scroll bar and a number box and shown by a
// coloured marker at its character boundary. Loaded at start-up and kept, hidden, for the run.
class ColumnEndsPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ColumnEndsPage(Application& context);

    QLabel* Label3;
    QPlainTextEdit* TextEdit;
    QLabel* Label1;
    QLabel* Label2;
    // Control arrays indexed 1 and 2, one per column end; element 0 is unused.
    std::array<QFrame*, 3> FrameCol{};
    std::array<QLineEdit*, 3> TextCol{};
    std::array<QScrollBar*, 3> HScrollCol{};
    QPushButton* ComSaveSettings;
    QLabel* LabelFraConRegionsettings;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;
    QFrame* Line1;

    // The caption set at load, which the first page extends by the report's path.
    const QString& loadCaption() const { return m_loadCaption; }
    bool columnSettingsChanged() const { return m_columnSettingsChanged; }

    // The box's text as 8-bit text with CR LF line ends, the form the slicing reads. A long text
    // shows its first screens at once and the rest follows while the event loop turns, so the
    // page answers at once; reading the text first completes a fill still under way.
    std::string textEditText();
    void setTextEditText(const std::string& text);
    bool textEditFilling() const { return !m_pendingText.isEmpty(); }

    // Left edge, in this page's pixels, of the boundary after the given number of characters.
    int characterBoundaryX(int characters) const;

    void HScrollCol_Change(int index);
    void TextCol_Change(int index);
    void ComSaveSettings_Click();
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdCancel_Click();

  protected:
    void onOpened() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onClosing() override;

  private:
    void placeMarker(int index, int columnEnd);
    void readColumnSettings();
    void appendPendingText(qsizetype maximum);
    void finishFilling();

    QString m_loadCaption;
    std::string m_thousandsSeparator;
    std::string m_decimalSeparator;
    bool m_columnSettingsChanged = false;
    // What a fill of the text box has still to append, from m_pendingOffset on.
    QString m_pendingText;
    qsizetype m_pendingOffset = 0;
    unsigned m_fillGeneration = 0;
};

}  // namespace tavmeli
