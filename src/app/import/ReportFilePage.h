#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <memory>
#include <string>

#include "app/ManagedWindow.h"
#include "import/KeptLineNumbers.h"

namespace tavmeli {

class BackgroundStep;

// The report's data lines as read: those kept (the ones before a failure included), each one's
// line number in the report, and whether the read failed.
struct ReportReading {
    std::string kept;
    KeptLineNumbers lineNumbers;
    bool failed = false;
};

// First page of the report import: picks the report file and reads its data lines for the column
// editor. The read runs in the background and, after a moment, shows its progress in a
// window-modal dialog whose Cancel stops it.
class ReportFilePage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReportFilePage(Application& app);
    // A read still running is given up, and the pointer is normal again.
    ~ReportFilePage() override;
    ReportFilePage(const ReportFilePage&) = delete;
    ReportFilePage& operator=(const ReportFilePage&) = delete;

    // How long a read goes on before its progress is shown.
    static constexpr std::chrono::milliseconds kProgressDelay{400};
    void setProgressDelay(std::chrono::milliseconds delay);

  public Q_SLOTS:
    // Asks for the report through the open dialog and shows the chosen path in the path box.
    void browseForReport();
    // Reads the report at the path box's path; reportRead() hands on what was read.
    void goNext();
    // Asks for this page alone to be unloaded; during a read, stops it first.
    void cancelImport();

  Q_SIGNALS:
    // The report at `path` was read to its end or up to a failure (the pointer is still the
    // hourglass); the receiver takes the lines.
    void reportRead(const QString& path, const std::shared_ptr<ReportReading>& reading);
    // Cancel was pressed.
    void cancelled();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildPathRow();
    void buildButtons();

    QLabel* m_reportPathLabel = nullptr;
    QLineEdit* m_reportPathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    // The file name the open dialog holds from its last use.
    QString m_dialogFileName;
    BackgroundStep* m_readStep = nullptr;
    bool m_closeAfterRead = false;
};

}  // namespace tavmeli
