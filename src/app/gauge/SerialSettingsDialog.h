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

  protected:
    void onOpened() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc presses Cancel.
    void reject() override;

  private:
    void beginEditing();
    void confirmSettings();
    void applySettings();
    void cancelChanges();
    void readPort();
    // Steps of applying the boxes to the port; false when a step failed.
    bool applyToPort(bool stopAtFailure);
    void moveFocusTo(QComboBox* box);
    void numberOnlyCheck(QComboBox* box, QChar typed);
    std::array<QComboBox*, 6> boxes() const;
    void warn(const char* text);
    // Places the pages' controls, given from the tab control's corner, on their pages.
    void placePageControls();

    QTabWidget* m_tabs;
    QLabel* m_portLabel;
    QLabel* m_baudRateLabel;
    QLabel* m_dataBitsLabel;
    QLabel* m_parityLabel;
    QLabel* m_stopBitsLabel;
    QLabel* m_flowControlLabel;
    QComboBox* m_portBox;
    QComboBox* m_baudRateBox;
    QComboBox* m_dataBitsBox;
    QComboBox* m_parityBox;
    QComboBox* m_stopBitsBox;
    QComboBox* m_flowControlBox;
    QPushButton* m_okButton;
    QPushButton* m_applyButton;
    QPushButton* m_cancelButton;
    QLineEdit* m_dataLogView;
    std::unique_ptr<SerialPort> m_port;
    std::vector<std::pair<QWidget*, TwipsRect>> m_pagePlaces;
    std::array<QString, 6> m_snapshot;
    bool m_warning = false;
    bool m_backFromWarning = false;
};

}  // namespace tavmeli
