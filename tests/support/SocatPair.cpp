/*
 * Gives tests a serial line without hardware by running socat as a child process that joins two
 * pseudo-terminals. start() waits for both links and opens the gauge's end, which send() then
 * writes to; stop() ends socat and clears the links so that start() can be called again.
 */
#include "support/SocatPair.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace tavmeli::testing {
namespace {

constexpr int kWaitMs = 60000;

}  // namespace

// A folder /tmp/run-a gives /tmp/run-a/gauge-run-a and /tmp/run-a/port-run-a.
SocatPair::SocatPair(const QString& folder)
    : m_gaugePath(folder + QStringLiteral("/gauge-") + QFileInfo(folder).fileName()),
      m_portPath(folder + QStringLiteral("/port-") + QFileInfo(folder).fileName()) {}

SocatPair::~SocatPair() {
    stop();
}

bool SocatPair::start() {
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty()) {
        return false;
    }
    m_socat.setProgram(socat);
    m_socat.setArguments({QStringLiteral("pty,raw,echo=0,link=") + m_gaugePath,
                          QStringLiteral("pty,raw,echo=0,link=") + m_portPath});
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start();
    if (!m_socat.waitForStarted(kWaitMs)) {
        return false;
    }
    // socat makes the links once both terminals are set up.
    const QDeadlineTimer deadline(kWaitMs);
    // exists() follows links, so a link counts only once the terminal it points to is there.
    while (!(QFile::exists(m_gaugePath) && QFile::exists(m_portPath))) {
        if (deadline.hasExpired() || m_socat.state() != QProcess::Running) {
            return false;
        }
        QThread::msleep(10);
    }
    m_gauge.setFileName(m_gaugePath);
    // Unbuffered, so the count send() checks is what the terminal took, not what was put in a
    // buffer.
    return m_gauge.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void SocatPair::stop() {
    m_gauge.close();
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        // A socat that ignores the polite request is killed, and waited for again.
        if (!m_socat.waitForFinished(kWaitMs)) {
            m_socat.kill();
            m_socat.waitForFinished(kWaitMs);
        }
    }
    // Links of a socat that could not clean up must not confuse a restart.
    QFile::remove(m_gaugePath);
    QFile::remove(m_portPath);
}

bool SocatPair::send(std::string_view bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return m_gauge.write(bytes.data(), size) == size;
}

}  // namespace tavmeli::testing
