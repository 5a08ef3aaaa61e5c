#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/ManagedWindow.h"

namespace tavmeli {

// "About Tavmeli": the program's logo, title, version, description and credits, and a button
// that starts the system's information tool where the system registers one. OK, Enter, Esc and
// the close box close it.
class AboutDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    explicit AboutDialog(Application& context);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    std::array<QFrame*, 2> Line1;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

    // Starts the system information tool, or says that there is none.
    void StartSysInfo();

  protected:
    void onOpened() override;
    // Esc presses OK.
    void reject() override;

  private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
};

}  // namespace tavmeli
