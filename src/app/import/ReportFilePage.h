#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ManagedWindow.h"

namespace tavmeli {

// First page of the report import: picks the report file and hands its data lines to the column
// editor.
class ReportFilePage final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReportFilePage(Application& app);

  public Q_SLOTS:
    // Asks for the report through the open dialog and shows the chosen path in the path box.
    void browseForReport();
    // Reads the report at the path box's path into the column editor and moves on to it.
    void goNext();
    // Unloads this page alone.
    void cancelImport();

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
};

}  // namespace tavmeli
