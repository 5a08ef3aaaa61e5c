#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/ManagedWindow.h"
#include "app/dialogs/ReducedDepthDrawing.h"

namespace tavmeli {

// "Reduced depth properties": a drawing of the tide gauge installation and entry boxes for the
// reduced level of the TBM and the cable length, each with the elevation unit of the moment the
// window loaded. OK keeps the entries for this run and hides the window; Cancel puts back the
// entries last kept and hides it. Nothing else reads the entries.
class ReducedDepthDialog final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReducedDepthDialog(Application& context);

    ReducedDepthDrawing* Picture1;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtRLTBM;
    QGroupBox* Frame2;
    QLabel* Label2;
    QLineEdit* txtCableLength;
    std::array<QLabel*, 2> lblUnit;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

  protected:
    void onOpened() override;

  private:
    void cmdOK_Click();
    void cmdCancel_Click();

    QString m_keptRLTBM;
    QString m_keptCableLength;
};

}  // namespace tavmeli
