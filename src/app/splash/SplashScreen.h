#pragma once

#include <QFrame>
#include <QLabel>

#include "app/ManagedWindow.h"
#include "ui/ClickableFrame.h"

namespace tavmeli {

// The splash window. It stays open, hidden, for the whole run once clicked; closing it is the
// program's shutdown.
class SplashScreen final : public ManagedWindow<QFrame> {
    Q_OBJECT
  public:
    explicit SplashScreen(Application& app);

  Q_SIGNALS:
    // The operator clicked the splash to go on into the program; the splash is hidden by then.
    void entered();

  protected:
    void onOpened() override;
    bool placesItself() const override { return true; }
    void onClosing() override;
    void keyPressEvent(QKeyEvent* event) override;
    // Once the first frame is painted, the rest of the start (Application::completeStart).
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildPanel();
    void buildLogo();
    void buildLabels(const QString& title);
    // Hides the splash and says that the program goes on.
    void enter();

    ClickableFrame* m_panel;
    QFrame* m_divider;
    QLabel* m_logo;
    QLabel* m_productLabel;
    QLabel* m_versionLabel;
    bool m_painted = false;
};

}  // namespace tavmeli
