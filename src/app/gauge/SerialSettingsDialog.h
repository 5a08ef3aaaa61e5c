#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/ManagedWindow.h"
#include "platform/SerialPort.h"
#include "units/Twips.h"

namespace tavmeli {

// The serial settings dialog: port, baud rate, data bits, parity, stop bits and flow control for
// its own serial port, and a data logger page showing what that port receives.
class SerialSettingsDialog final : public ManagedWindow<QDialog> {
    Q_OBJECT
  public:
    explicit SerialSettingsDialog(Application& context);
    ~SerialSettingsDialog() override;

    QTabWidget* SSTabCommProp;
    QLabel* lblPort;
    QLabel* lblBRate;
    QLabel* lblDBits;
    QLabel* lblParity;
    QLabel* lblSBits;
    QLabel* lblFControl;
    QComboBox* cboPort;
    QComboBox* cboBRate;
    QComboBox* cboDBits;
    QComboBox* cboParity;
    QComboBox* cboSBits;
    QComboBox* cboFControl;
    QPushButton* cmdOK;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;
    QLineEdit* txtDataLog;
    std::unique_ptr<SerialPort> MSComm1;

    static constexpr const char* kNumberOnlyWarning = "Please enter number only!";
    static constexpr const char* kApplyFailedWarning =
        "Error receiving the data. Check your comm. port.";

  protected:
    void onOpened() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc presses Cancel.
    void reject() override;

  private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();
    void MSComm1_OnComm();
    // Steps of applying the boxes to the port; false when a step failed.
    bool applyToPort(bool stopAtFailure);
    void moveFocusTo(QComboBox* box);
    void numberOnlyCheck(QComboBox* box, QChar typed);
    std::array<QComboBox*, 6> boxes() const;
    void warn(const char* text);
    // Places the pages' controls, given from the tab control's corner, on their pages.
    void placePageControls();

    std::vector<std::pair<QWidget*, TwipsRect>> m_pagePlaces;
    std::array<QString, 6> m_snapshot;
    bool m_warning = false;
    bool m_backFromWarning = false;
};

}  // namespace tavmeli
