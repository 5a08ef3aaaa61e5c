#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <string>
#include <vector>

#include "app/ManagedWindow.h"
#include "import/KeptLineNumbers.h"

namespace tavmeli {

// First page of the report import: picks the report file and hands its data lines to the column
// editor. A long read keeps the window answering and, after a moment, shows its progress in a
// window-modal dialog whose Cancel stops it.
class ReportFilePage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReportFilePage(Application& app);

    // How long a read goes on before its progress is shown.
    static constexpr std::chrono::milliseconds kProgressDelay{400};
    void setProgressDelay(std::chrono::milliseconds delay);

  public Q_SLOTS:
    // Asks for the report through the open dialog and shows the chosen path in the path box.
    void browseForReport();
    // Reads the report at the path box's path into the column editor and moves on to it.
    void goNext();
    // Unloads this page alone; during a read, stops it first.
    void cancelImport();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class ReadOutcome { Read, Failed, Cancelled, PageGone };
    // Reads the report in pieces with the event loop turning between them; the kept lines (those
    // before a failure included) go to `kept` and their report line numbers to `lineNumbers`.
    ReadOutcome readReport(const QString& path, std::string& kept, KeptLineNumbers& lineNumbers);
    void buildPathRow();
    void buildButtons();

    QLabel* m_reportPathLabel = nullptr;
    QLineEdit* m_reportPathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    // The file name the open dialog holds from its last use.
    QString m_dialogFileName;
    std::chrono::milliseconds m_progressDelay = kProgressDelay;
    bool m_reading = false;
    bool m_stopRequested = false;
    bool m_closeAfterRead = false;
};

}  // namespace tavmeli
