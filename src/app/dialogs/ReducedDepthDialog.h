#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ManagedWindow.h"
#include "app/dialogs/ReducedDepthDrawing.h"

namespace tavmeli {

// "Reduced depth properties": a drawing of the tide gauge installation and entry boxes for the
// reduced level of the TBM and the cable length, each with the elevation unit of the moment the
// window opened. OK keeps the entries for this run and hides the window; Cancel puts back the
// entries last kept and hides it. Nothing else reads the entries.
class ReducedDepthDialog final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReducedDepthDialog(Application& app);

  protected:
    void onOpened() override;

  private:
    void buildButtons();
    // Keeps the entries for this run and hides the window.
    void keepEntries();
    // Puts back the entries last kept and hides the window.
    void revertEntries();

    ReducedDepthDrawing* m_drawing;
    QLineEdit* m_tbmLevelEdit;
    QLabel* m_tbmLevelUnitLabel;
    QLineEdit* m_cableLengthEdit;
    QLabel* m_cableLengthUnitLabel;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;

    QString m_keptTbmLevel;
    QString m_keptCableLength;
};

}  // namespace tavmeli
