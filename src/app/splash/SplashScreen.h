#pragma once

#include <QFrame>
#include <QLabel>

#include "app/ManagedWindow.h"
#include "ui/ClickableFrame.h"

namespace tavmeli {

// The splash window. It stays loaded, hidden, for the whole run once clicked; unloading it is the
// program's shutdown.
class SplashScreen final : public ManagedWindow<QFrame> {
    Q_OBJECT
  public:
    explicit SplashScreen(Application& context);

    ClickableFrame* Frame1;
    QFrame* Line1;
    QLabel* imgLogo;
    QLabel* lblCompanyProduct;
    QLabel* lblVersion;

  protected:
    void onOpened() override;
    void onClosing() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Frame1_Click();
};

}  // namespace tavmeli
