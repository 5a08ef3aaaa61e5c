/*
 * Runs a serial port over QSerialPort: settings are checked and stored while the port is closed,
 * and put on the line when it opens. Arriving input is announced by a signal and waits in the
 * port's buffer until readAll takes it. Both a plain close and a failure first move the waiting
 * bytes into m_salvaged, so readAll can still hand them out afterwards. A failure is handled in
 * two steps, the second one queued, and ends with lost().
 */
#include "platform/QtSerialPort.h"

#include <QDir>

#include "gauge/SerialDeviceMap.h"
#include "platform/FileStore.h"
#include "platform/QtSerialSettings.h"

namespace tavmeli {
QtSerialPort::QtSerialPort(QString programFolder) : m_programFolder(std::move(programFolder)) {
    // Input waits here until it is read. The limit keeps a port that nobody reads (a capture
    // window never started) from growing without end; beyond it input waits in the system.
    m_port.setReadBufferSize(kReadBufferLimit);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::inputArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QtSerialPort::~QtSerialPort() {
    m_port.close();
}

bool QtSerialPort::setPortNumber(int number) {
    if (m_port.isOpen() || !isValidSerialPortNumber(number)) {
        return false;
    }
    m_portNumber = number;
    return true;
}

bool QtSerialPort::setLineSettings(const QString& settings) {
    const std::optional<SerialSettings> parsed = parseSerialSettings(settings.toStdString());
    if (!parsed) {
        return false;
    }
    const SerialSettings previous = m_settings;
    m_settings = *parsed;
    // applyLineSettings stops at the first setting the device refuses, so earlier ones may already
    // have changed; the previous set is applied again to bring the line back in step with
    // m_settings.
    if (m_port.isOpen() && !applyLineSettings()) {
        m_settings = previous;
        applyLineSettings();
        return false;
    }
    m_settingsText = settings;
    return true;
}

bool QtSerialPort::setFlowControl(SerialFlowControl flowControl) {
    if (!isSupportedFlowControl(flowControl)) {
        return false;
    }
    // A closed port only stores the value, which open() applies later with the other line
    // settings.
    if (m_port.isOpen() && !m_port.setFlowControl(toQt(flowControl))) {
        return false;
    }
    m_flowControl = flowControl;
    return true;
}

QString QtSerialPort::deviceName() const {
    // The map is read afresh on each call, so an edited file counts from the next open; one that
    // cannot be read is treated as an empty map.
    const std::string map =
        readWholeFile(QDir(m_programFolder).filePath(QString::fromLatin1(kSerialPortMapFileName)))
            .value_or(std::string());
    return QString::fromStdString(serialDeviceFor(m_portNumber, map));
}

// Needs an open port with m_settings and m_flowControl already set. The first refusal ends the
// chain and leaves the later settings untried.
bool QtSerialPort::applyLineSettings() {
    return m_port.setBaudRate(m_settings.baudRate) &&
           m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_settings.dataBits)) &&
           m_port.setParity(toQt(m_settings.parity)) &&
           m_port.setStopBits(toQt(m_settings.stopBits)) &&
           m_port.setFlowControl(toQt(m_flowControl));
}

bool QtSerialPort::open() {
    if (m_port.isOpen()) {
        return true;
    }
    m_port.setPortName(deviceName());
    // The windows only listen to the gauge, so the port is opened for reading only.
    if (!m_port.open(QIODevice::ReadOnly)) {
        m_errorText = m_port.errorString();
        return false;
    }
    // A port that opens but refuses its settings counts as a failed open. The error text is taken
    // before close(), which may reset it.
    if (!applyLineSettings()) {
        m_errorText = m_port.errorString();
        m_port.close();
        return false;
    }
    m_errorText.clear();
    return true;
}

bool QtSerialPort::close() {
    if (m_port.isOpen()) {
        // Closing QSerialPort discards its buffer, so unread input is taken out first.
        m_salvaged += m_port.readAll();
        m_port.close();
    }
    return true;
}

QString QtSerialPort::readAll() {
    // Salvaged bytes arrived before anything now in the port, so they go first; clearing the
    // member keeps them from being handed out twice.
    QByteArray bytes = std::move(m_salvaged);
    m_salvaged.clear();
    if (m_port.isOpen()) {
        bytes += m_port.readAll();
    }
    return QString::fromLatin1(bytes);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_port.isOpen()) {
        return;
    }
    // Other errors, such as a setting the device does not support, leave the port open and are
    // reported by the call that caused them.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) {
        return;
    }
    m_errorText = m_port.errorString();
    // Closing inside QSerialPort's own notification is not safe; do it once that has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The port may have been closed between the error and this queued call; then lost() is
            // not sent.
            if (!m_port.isOpen()) {
                return;
            }
            m_salvaged += m_port.readAll();
            m_port.close();
            Q_EMIT lost();
        },
        Qt::QueuedConnection);
}

}  // namespace tavmeli
