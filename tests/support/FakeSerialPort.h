#pragma once

#include <QPointer>
#include <vector>

#include "platform/SerialPort.h"

namespace tavmeli::testing {

// A serial port without a device. Input is queued by receive(); open() fails while an open error
// is set; setters refuse what the real port refuses; disappear() plays an unplugged adapter.
class FakeSerialPort final : public SerialPort {
    Q_OBJECT
  public:
    bool setPortNumber(int number) override;
    int portNumber() const override { return m_number; }
    bool setLineSettings(const QString& settings) override;
    QString lineSettings() const override { return m_settings; }
    bool setFlowControl(SerialFlowControl flowControl) override;
    SerialFlowControl flowControl() const override { return m_flowControl; }

    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_open; }
    QString readAll() override;

    QString deviceName() const override;
    QString errorText() const override { return m_errorText; }

    // Input from the line; announced like the real port does.
    void receive(const QString& text);
    // The device goes away: the port closes and reports it lost.
    void disappear(const QString& reason = QStringLiteral("No such device"));

    // While set, open() fails with this reason.
    void setOpenError(const QString& reason);
    void setCloseFails(bool fails);
    // How often open() and readAll() were called.
    int opens() const;
    int reads() const;

  private:
    QString m_openError;
    bool m_closeFails = false;
    int m_opens = 0;
    int m_reads = 0;
    int m_number = 1;
    QString m_settings = QStringLiteral("9600,N,8,1");
    SerialFlowControl m_flowControl = SerialFlowControl::None;
    bool m_open = false;
    QString m_waiting;
    QString m_errorText;
};

// Makes fake ports and keeps track of them, newest last; ports whose window is gone are null.
class FakeSerialPorts final : public SerialPorts {
  public:
    std::unique_ptr<SerialPort> create() override;
    FakeSerialPort* last() const { return created.empty() ? nullptr : created.back().data(); }
    std::vector<QPointer<FakeSerialPort>> created;
    // Applied to every port made from now on.
    QString openError;
};

}  // namespace tavmeli::testing
