#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "app/ManagedWindow.h"

namespace tavmeli {

// "Measurement units": the choice of the elevation unit and, with it, the volume unit. A choice
// goes at once into the program's unit texts. OK hides the dialog with its choice; Cancel and
// the close box close it, and the next load selects "Meter" again.
class UnitsDialog final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit UnitsDialog(Application& app);

  protected:
    void onOpened() override;

  private:
    void buildUnitOptions();
    void buildVolumeUnit();
    void buildSummaryAndButtons();

    // Takes the unit choice of the given option into the program's unit texts and the summary.
    void chooseUnit(int index);
    // Hides the dialog; the choice stays.
    void keepChoice();
    void closeDialog();

    QGroupBox* m_elevationGroup;
    std::array<QRadioButton*, 3> m_unitOptions;
    QGroupBox* m_volumeGroup;
    QLabel* m_volumeUnitLabel;
    QLineEdit* m_summaryEdit;
    QPushButton* m_cancelButton;
    QPushButton* m_okButton;
};

}  // namespace tavmeli
