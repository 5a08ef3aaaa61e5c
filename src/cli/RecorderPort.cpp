/*
 * Keeps a serial port open and passes on what it receives. A failed opening and a lost device both
 * end in retryLater(), whose single-shot timer leads back to tryOpen(), so opening and retrying
 * form one loop until stop() sets m_stopped. What the callbacks use must live until the destructor
 * is done, because it calls stop(), which may still hand on bytes.
 */
#include "cli/RecorderPort.h"

#include <algorithm>

#include "platform/QtSerialSettings.h"

namespace tavmeli::cli {

RecorderPort::RecorderPort(QString device, SerialSettings settings, SerialFlowControl flowControl,
                           BytesSink bytes, EventSink events, std::function<void()> lost)
    : m_device(std::move(device)),
      m_settings(settings),
      m_flowControl(flowControl),
      m_bytes(std::move(bytes)),
      m_events(std::move(events)),
      m_lost(std::move(lost)) {
    m_port.setPortName(m_device);
    m_retry.setSingleShot(true);
    QObject::connect(&m_retry, &QTimer::timeout, [this] { tryOpen(); });
    QObject::connect(&m_port, &QSerialPort::readyRead, [this] { m_bytes(m_port.readAll()); });
    QObject::connect(&m_port, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

RecorderPort::~RecorderPort() {
    stop();
}

void RecorderPort::start() {
    tryOpen();
}

// A second call, as from the destructor after an explicit stop(), finds the port closed and hands
// on nothing more.
void RecorderPort::stop() {
    m_stopped = true;
    m_retry.stop();
    if (m_port.isOpen()) {
        // What the system holds for the port and has not handed on yet comes too.
        while (m_port.waitForReadyRead(20)) {
        }
        m_bytes(m_port.readAll());
        m_port.close();
    }
}

void RecorderPort::tryOpen() {
    if (m_stopped || m_port.isOpen()) {
        return;
    }
    // The device is looked up again at each open: a port that comes back may be a new device
    // behind the same name.
    m_port.setPortName(m_device);
    if (!m_port.open(QIODevice::ReadOnly)) {
        retryLater(m_port.errorString(), "cannot be opened");
        return;
    }
    if (!m_port.setBaudRate(m_settings.baudRate) ||
        !m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_settings.dataBits)) ||
        !m_port.setParity(toQt(m_settings.parity)) ||
        !m_port.setStopBits(toQt(m_settings.stopBits)) ||
        !m_port.setFlowControl(toQt(m_flowControl))) {
        // Kept before close(), which can clear the error text.
        const QString why = m_port.errorString();
        m_port.close();
        retryLater(why, "does not take the line settings");
        return;
    }
    m_events("the port " + m_device.toStdString() + " is open");
    m_waitSeconds = 1;
}

// A failed opening is reported by tryOpen() itself, so errors on a port that is not open are
// passed over here, as are kinds other than these two.
void RecorderPort::onError(QSerialPort::SerialPortError error) {
    if (!m_port.isOpen() ||
        (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)) {
        return;
    }
    const QString why = m_port.errorString();
    // Closing inside QSerialPort's own notification is not safe; do it once that has returned.
    QMetaObject::invokeMethod(
        &m_port, [this, why] { goneAway(why); }, Qt::QueuedConnection);
}

void RecorderPort::goneAway(const QString& why) {
    // Several errors may each have queued a call; the first closes the port and the others end
    // here.
    if (!m_port.isOpen()) {
        return;
    }
    m_bytes(m_port.readAll());
    m_port.close();
    m_lost();
    retryLater(why, "went away");
}

void RecorderPort::retryLater(const QString& why, const char* what) {
    if (m_stopped) {
        return;
    }
    m_events("the port " + m_device.toStdString() + " " + what + " (" + why.toStdString() +
             "); trying again in " + std::to_string(m_waitSeconds) + " s");
    m_retry.start(m_waitSeconds * 1000);
    // The waits run 1, 2, 4, 8, 16, 30, 30 and so on: 16 doubled is 32, cut to 30. An opening that
    // succeeds sets the wait back to 1.
    m_waitSeconds = std::min(m_waitSeconds * 2, kLongestWaitSeconds);
}

}  // namespace tavmeli::cli
