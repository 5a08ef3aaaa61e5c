#pragma once

#include <QFrame>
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
    explicit ReportFilePage(Application& context);

    QLabel* lblFilePath;
    QLineEdit* txtFile;
    QPushButton* cmdBrowse;
    QPushButton* cmdNext;
    QPushButton* cmdCancel;
    QFrame* Line1;

    void cmdBrowse_Click();
    void cmdNext_Click();
    void cmdCancel_Click();

  private:
    // The file name the open dialog holds from its last use.
    QString m_dialogFileName;
};

}  // namespace tavmeli
