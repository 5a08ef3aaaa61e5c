#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "gauge/SerialSettings.h"

namespace tavmeli::cli {

// The gauge's serial port for the recorder: opened for reading with the given line settings,
// and opened again when it goes away (unplugged, its device gone), after 1, 2, 4 ... up to 30
// seconds, for as long as the recorder runs.
class RecorderPort {
  public:
    using BytesSink = std::function<void(const QByteArray&)>;
    using EventSink = std::function<void(const std::string& message)>;

    RecorderPort(QString device, SerialSettings settings, SerialFlowControl flowControl,
                 BytesSink bytes, EventSink events, std::function<void()> lost);
    ~RecorderPort();
    RecorderPort(const RecorderPort&) = delete;
    RecorderPort& operator=(const RecorderPort&) = delete;

    // Opens the port, or tries again later.
    void start();
    // Hands on what has arrived and closes the port for good.
    void stop();
    bool isOpen() const { return m_port.isOpen(); }

    static constexpr int kLongestWaitSeconds = 30;

  private:
    void tryOpen();
    void onError(QSerialPort::SerialPortError error);
    void goneAway(const QString& why);
    void retryLater(const QString& why, const char* what);

    QString m_device;
    SerialSettings m_settings;
    SerialFlowControl m_flowControl;
    BytesSink m_bytes;
    EventSink m_events;
    std::function<void()> m_lost;
    QSerialPort m_port;
    QTimer m_retry;
    int m_waitSeconds = 1;
    bool m_stopped = false;
};

}  // namespace tavmeli::cli
