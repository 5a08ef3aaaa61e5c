#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "gauge/SerialSettings.h"

namespace tavmeli {

// A serial port as the windows use it: a port number, a line settings text such as "4800,N,8,1",
// a flow control, open and close, and all waiting input read as 8-bit text (one character per
// byte). Setters refuse what the port cannot do and return false, leaving the old value.
class SerialPort : public QObject {
    Q_OBJECT
  public:
    ~SerialPort() override = default;

    // 1 by default. Refused while the port is open.
    virtual bool setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;
    // "9600,N,8,1" by default; see parseSerialSettings. Applies at once to an open port.
    virtual bool setLineSettings(const QString& settings) = 0;
    virtual QString lineSettings() const = 0;
    // None by default; see isSupportedFlowControl.
    virtual bool setFlowControl(SerialFlowControl flowControl) = 0;
    virtual SerialFlowControl flowControl() const = 0;

    // Opens the port for reading. On failure errorText() says why.
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    // Everything received and not read yet; empty when nothing waits.
    virtual QString readAll() = 0;

    // The device that stands for the current port number, for messages.
    virtual QString deviceName() const = 0;
    virtual QString errorText() const = 0;

  Q_SIGNALS:
    // Input has arrived.
    void inputArrived();
    // The open port failed (device unplugged, read error) and has been closed; what had arrived
    // before stays readable.
    void lost();
};

// Makes the serial ports of the program's windows, each with the defaults above.
class SerialPorts {
  public:
    virtual ~SerialPorts() = default;
    virtual std::unique_ptr<SerialPort> create() = 0;
};

}  // namespace tavmeli
