#pragma once

#include <QByteArray>
#include <QSerialPort>

#include "gauge/SerialSettings.h"
#include "platform/SerialPort.h"

namespace tavmeli {

// The serial port over QSerialPort. The device for a port number comes from serialports.ini in
// the given folder, read at each open, else COM n is /dev/ttyS(n-1).
class QtSerialPort final : public SerialPort {
    Q_OBJECT
  public:
    explicit QtSerialPort(QString programFolder);
    ~QtSerialPort() override;

    bool setPortNumber(int number) override;
    int portNumber() const override { return m_portNumber; }
    bool setLineSettings(const QString& settings) override;
    QString lineSettings() const override { return m_settingsText; }
    bool setFlowControl(SerialFlowControl flowControl) override;
    SerialFlowControl flowControl() const override { return m_flowControl; }

    bool open() override;
    bool close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    QString readAll() override;

    QString deviceName() const override;
    QString errorText() const override { return m_errorText; }

    static constexpr qint64 kReadBufferLimit = qint64{16} * 1024 * 1024;

  private:
    bool applyLineSettings();
    void onError(QSerialPort::SerialPortError error);

    QString m_programFolder;
    QSerialPort m_port;
    int m_portNumber = 1;
    QString m_settingsText = QStringLiteral("9600,N,8,1");
    SerialSettings m_settings;
    SerialFlowControl m_flowControl = SerialFlowControl::None;
    QString m_errorText;
    // Input taken from a port that failed, kept for the next read.
    QByteArray m_salvaged;
};

class QtSerialPorts final : public SerialPorts {
  public:
    explicit QtSerialPorts(QString programFolder) : m_programFolder(std::move(programFolder)) {}
    std::unique_ptr<SerialPort> create() override {
        return std::make_unique<QtSerialPort>(m_programFolder);
    }

  private:
    QString m_programFolder;
};

}  // namespace tavmeli
