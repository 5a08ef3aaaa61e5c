#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "app/ManagedWindow.h"
#include "app/gauge/SerialSettingsController.h"
#include "units/Twips.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tavmeli {

// The serial settings dialog: port, baud rate, data bits, parity, stop bits and flow control for
// its own serial port, and a data logger page showing what that port receives.
class SerialSettingsDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    explicit SerialSettingsDialog(Application& app);
    ~SerialSettingsDialog() override;

  protected:
    void onOpened() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc presses Cancel.
    void reject() override;

  private:
    // The port page's six rows in their order on screen, each a label and a list box; the table
    // in the source gives their names, captions, places and lists.
    struct PortRow;
    static constexpr std::size_t kPortRowCount = 6;
    static const PortRow kPortRows[kPortRowCount];

    // Steps of building the dialog.
    void addTabs();
    void addPortRows(QWidget* page);
    void addButtons(QWidget* page);
    void addDataLog(QWidget* page);
    void setTabOrderOfControls();
    void connectControls();

    // At each activation by the user: OK is the default, Apply is off, the boxes' texts are
    // noted for Cancel and the Port box has the focus.
    void beginEditing();
    // OK: carries the boxes to the port, warning at the first step that fails.
    void confirmSettings();
    // Apply: carries the boxes to the port, every step whatever fails.
    void applySettings();
    // Cancel: the boxes get back the texts of the last activation and the dialog hides.
    void cancelChanges();

    SerialSettingsChoice choice() const;
    std::array<QComboBox*, kPortRowCount> boxes() const;
    void moveFocusTo(QComboBox* box);
    void numberOnlyCheck(QComboBox* box, QChar typed);
    void warn(const char* text);
    // Places the pages' controls, given from the tab control's corner, on their pages.
    void placePageControls();

    SerialSettingsController m_controller;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_portBox = nullptr;
    QComboBox* m_baudRateBox = nullptr;
    QComboBox* m_dataBitsBox = nullptr;
    QComboBox* m_parityBox = nullptr;
    QComboBox* m_stopBitsBox = nullptr;
    QComboBox* m_flowControlBox = nullptr;
    QLabel* m_portLabel = nullptr;
    QLabel* m_baudRateLabel = nullptr;
    QLabel* m_dataBitsLabel = nullptr;
    QLabel* m_parityLabel = nullptr;
    QLabel* m_stopBitsLabel = nullptr;
    QLabel* m_flowControlLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLineEdit* m_dataLogView = nullptr;
    std::vector<std::pair<QWidget*, TwipsRect>> m_pagePlaces;
    std::array<QString, kPortRowCount> m_snapshot;
    bool m_warning = false;
    bool m_backFromWarning = false;
};

}  // namespace tavmeli
