#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/ManagedWindow.h"

namespace tavmeli {

// "About Tavmeli": the program's logo, title, version, description and credits, and a button
// that starts the system's information tool where the system registers one. OK, Enter, Esc and
// the close box close it.
class AboutDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    explicit AboutDialog(Application& app);

    // Starts the system information tool, or says that there is none.
    void showSystemInformation();

  protected:
    void onOpened() override;
    // Esc presses OK.
    void reject() override;

  private:
    void buildLogo(const QString& title);
    void buildLabels(const QString& title);
    void buildButtons();
    void closeDialog();

    QLabel* m_logo;
    QLabel* m_titleLabel;
    QLabel* m_versionLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_creditsLabel;
    QPushButton* m_okButton;
    QPushButton* m_systemInfoButton;
};

}  // namespace tavmeli
