#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ManagedWindow.h"
#include "import/DepthSliceList.h"
#include "import/DepthSlicer.h"
#include "import/KeptLineNumbers.h"

namespace tavmeli {

class BackgroundStep;
class KeptLinesText;
class ReportLinesView;
struct ColumnEndStyle;

// Second page of the report import: shows the report's data lines in a fixed-pitch box and places
// the two column ends over them, each edited by a scroll bar and a number box and shown by a
// coloured marker at its character boundary.
class ColumnEndsPage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ColumnEndsPage(Application& app);
    // A cut still running is given up, and the pointer is normal again.
    ~ColumnEndsPage() override;
    ColumnEndsPage(const ColumnEndsPage&) = delete;
    ColumnEndsPage& operator=(const ColumnEndsPage&) = delete;

    // The report's kept lines as the operator left them, as 8-bit text with CR LF line ends, the
    // form the slicing reads (the text handed over, copied once, while nothing was edited).
    std::string reportText() const;
    // The same lines without a copy, one by one.
    const KeptLinesText& reportLines() const;
    // The kept lines, moved into the box at once (nothing is laid out), with each one's line
    // number in the report file when known (refusals of the import name the report's line).
    void setReportText(std::string text, KeptLineNumbers reportLineNumbers = {});
    // The report file's line number (1-based) of the kept line (0-based), or nothing when it is
    // not known or the box no longer holds as many lines as were kept (lines added or removed).
    std::optional<std::size_t> reportLineOf(std::size_t keptLine) const;

    // The page's caption from its load, followed by " => " and the report's path.
    void showReportPathInCaption(const QString& path);

    // Hands column end 1 or 2 to the page: a text goes through the number box and its checks, a
    // value through the scroll bar, so a value the bar already shows changes nothing.
    void setColumnEndText(int column, const QString& text);
    void setColumnEnd(int column, int value);

    // Whether a column end changed since the settings' column ends were last read completely.
    bool columnSettingsChanged() const;

    // Left edge, in this page's pixels, of the boundary after the given number of characters.
    int characterBoundaryX(int characters) const;

    // How long cutting the text into slices goes on before its progress is shown.
    void setProgressDelay(std::chrono::milliseconds delay);

  public Q_SLOTS:
    // Writes settings.ini with the current column ends and calibration offsets.
    void saveColumnEnds();
    // Asks to go back to the report file page.
    void goBack();
    // Cuts the text at the column ends into depth slices; slicesCut() hands them on. The cut runs
    // in the background; a long cut shows its progress, and its Cancel leaves both pages as they
    // were.
    void goNext();
    // Asks for this page and the report file page to be unloaded; while the text is cut, stops
    // that first.
    void cancelImport();

  Q_SIGNALS:
    void backRequested();
    // A cut begins: the slices cut before are about to be replaced.
    void cutStarted();
    void slicesCut(SliceBuild build, const std::shared_ptr<const DepthSliceList>& slices);
    void cancelled();

  protected:
    void onOpened() override;
    void onClosing() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls of one column end, each named by its column's number.
    struct ColumnEndEditor {
        QFrame* marker = nullptr;
        QLineEdit* box = nullptr;
        QScrollBar* bar = nullptr;
    };

    void buildInstruction();
    void buildReportView();
    void buildColumnEndEditor(int index, const ColumnEndStyle& style);
    void buildSaveButton();
    void buildHint();
    void buildButtons();

    ColumnEndEditor& editorOf(int column);
    void applyScrolledColumnEnd(int index);
    void applyTypedColumnEnd(int index);
    void placeMarker(int index, int columnEnd);

    QLabel* m_instruction = nullptr;
    ReportLinesView* m_reportView = nullptr;
    KeptLineNumbers m_reportLineNumbers;
    std::array<ColumnEndEditor, 2> m_columnEnds{};
    QPushButton* m_saveButton = nullptr;
    QLabel* m_numberFormatHint = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    BackgroundStep* m_slicingStep = nullptr;
    bool m_closeAfterStep = false;
    bool m_cancelAfterStep = false;

    QString m_loadCaption;
};

}  // namespace tavmeli
