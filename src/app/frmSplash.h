#pragma once

#include <QFrame>
#include <QLabel>

#include "app/ClickableFrame.h"
#include "common/FormWindow.h"

namespace tavmeli {

// The splash window. It stays loaded, hidden, for the whole run once clicked; unloading it is the
// program's shutdown.
class frmSplash final : public FormWindow<QFrame> {
    Q_OBJECT
  public:
    explicit frmSplash(AppContext& context);

    ClickableFrame* Frame1;
    QFrame* Line1;
    QLabel* imgLogo;
    QLabel* lblCompanyProduct;
    QLabel* lblVersion;

  protected:
    void loadHandling() override;
    void unloadHandling() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Frame1_Click();
};

}  // namespace tavmeli
