/*
 * Stands in for a serial line in memory: tests push text in with receive() and the program takes
 * it out with readAll(). Setters check a value first and keep the old one when they refuse it.
 * Ports come from FakeSerialPorts::create(), which hands ownership to the caller and keeps only a
 * guarded pointer.
 */
#include "support/FakeSerialPort.h"

#include "gauge/SerialSettings.h"

namespace tavmeli::testing {

bool FakeSerialPort::setPortNumber(int number) {
    // An open port keeps its number; it must be closed before it can change.
    if (m_open || !isValidSerialPortNumber(number)) {
        return false;
    }
    m_number = number;
    return true;
}

bool FakeSerialPort::setLineSettings(const QString& settings) {
    if (!parseSerialSettings(settings.toStdString())) {
        return false;
    }
    m_settings = settings;
    return true;
}

bool FakeSerialPort::setFlowControl(SerialFlowControl flowControl) {
    if (!isSupportedFlowControl(flowControl)) {
        return false;
    }
    m_flowControl = flowControl;
    return true;
}

bool FakeSerialPort::open() {
    ++m_opens;
    if (!m_openError.isEmpty()) {
        m_errorText = m_openError;
        return false;
    }
    m_open = true;
    return true;
}

bool FakeSerialPort::close() {
    if (m_closeFails) {
        return false;
    }
    m_open = false;
    return true;
}

QString FakeSerialPort::readAll() {
    ++m_reads;
    // Takes all queued text and leaves the queue empty: "ab" and "cd" received in turn come out
    // once as "abcd".
    return std::exchange(m_waiting, QString());
}

QString FakeSerialPort::deviceName() const {
    // Port 1 is /dev/ttyS0, port 4 is /dev/ttyS3.
    return QStringLiteral("/dev/ttyS%1").arg(m_number - 1);
}

void FakeSerialPort::setOpenError(const QString& reason) {
    m_openError = reason;
}

void FakeSerialPort::setCloseFails(bool fails) {
    m_closeFails = fails;
}

int FakeSerialPort::opens() const {
    return m_opens;
}

int FakeSerialPort::reads() const {
    return m_reads;
}

void FakeSerialPort::receive(const QString& text) {
    m_waiting += text;
    Q_EMIT inputArrived();
}

void FakeSerialPort::disappear(const QString& reason) {
    // State and reason are set before the signal, so a slot on lost() already sees a closed port.
    m_open = false;
    m_errorText = reason;
    Q_EMIT lost();
}

std::unique_ptr<SerialPort> FakeSerialPorts::create() {
    auto port = std::make_unique<FakeSerialPort>();
    port->setOpenError(openError);
    created.emplace_back(port.get());
    return port;
}

}  // namespace tavmeli::testing
