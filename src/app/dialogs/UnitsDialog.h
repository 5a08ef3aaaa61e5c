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
    explicit UnitsDialog(Application& context);

    QGroupBox* fraElevUnit;
    std::array<QRadioButton*, 3> optElevUnit;
    QGroupBox* fraVolUnit;
    QLabel* lblVolUnit;
    QLineEdit* Text1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void optElevUnit_Click(int index);

  protected:
    void onOpened() override;

  private:
    void OKButton_Click();
    void CancelButton_Click();
};

}  // namespace tavmeli
