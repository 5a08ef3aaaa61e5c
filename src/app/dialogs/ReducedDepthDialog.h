#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/ManagedWindow.h"
#include "app/dialogs/ReducedDepthDrawing.h"

namespace tavmeli {

// "Reduced depth properties": a drawing of the tide gauge installation and entry boxes for the
// reduced level of the TBM and the cable length, each with the elevation unit of the moment the
// window opened. OK checks both entries (numbers in the user's decimal sign), stores them for the
// tide gauge's reduced level and hides the window; a bad entry is named in a message and the window
// stays open. Cancel shows the stored values again and hides the window.
class ReducedDepthDialog final : public ManagedWindow<QWidget> {
    Q_OBJECT
  public:
    explicit ReducedDepthDialog(Application& app);

  protected:
    void onOpened() override;

  private:
    void buildButtons();
    // Stores the entries and hides the window, or names the first bad one.
    void storeEntries();
    // Shows the stored values again and hides the window.
    void revertEntries();
    void showStoredValues();
    // The entry read as a number, or a message naming its box.
    std::optional<double> readEntry(QLineEdit* edit, const char* prompt);

    ReducedDepthDrawing* m_drawing;
    QLineEdit* m_tbmLevelEdit;
    QLabel* m_tbmLevelUnitLabel;
    QLineEdit* m_cableLengthEdit;
    QLabel* m_cableLengthUnitLabel;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

}  // namespace tavmeli
