// The recorder fed over a real pseudo-terminal pair made by socat: the port unplugged and back at
// the same path, then SIGTERM; every line sent ends as a reading in the store or a rejected line
// in the recorder's report.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <functional>

#include "HistoryCliFixture.h"

namespace tavmeli::testing {
namespace {

// A pseudo-terminal pair: the gauge writes at one end, the recorder's port is the other.
class SocatPair {
  public:
    explicit SocatPair(const QString& folder)
        : m_gaugePath(folder + QStringLiteral("/gauge-") + QFileInfo(folder).fileName()),
          m_portPath(folder + QStringLiteral("/port-") + QFileInfo(folder).fileName()) {}
    ~SocatPair() { stop(); }
    SocatPair(const SocatPair&) = delete;
    SocatPair& operator=(const SocatPair&) = delete;

    bool start() {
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
        while (!(QFile::exists(m_gaugePath) && QFile::exists(m_portPath))) {
            if (deadline.hasExpired() || m_socat.state() != QProcess::Running) {
                return false;
            }
            QThread::msleep(10);
        }
        m_gauge.setFileName(m_gaugePath);
        return m_gauge.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Pulls the plug: the pair is gone, its links too.
    void stop() {
        m_gauge.close();
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            if (!m_socat.waitForFinished(kWaitMs)) {
                m_socat.kill();
                m_socat.waitForFinished(kWaitMs);
            }
        }
        QFile::remove(m_gaugePath);
        QFile::remove(m_portPath);
    }

    void send(const std::string& bytes) {
        EXPECT_EQ(m_gauge.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    std::string portPath() const { return m_portPath.toStdString(); }

  private:
    QString m_gaugePath;
    QString m_portPath;
    QProcess m_socat;
    QFile m_gauge;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class RecorderEndToEnd : public HistoryCliTest {
  protected:
    // Waits, reading the recorder's report as it comes, until the condition holds.
    bool waitFor(QProcess& recorder, const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            m_report += recorder.readAllStandardError().toStdString();
            if (condition()) {
                return true;
            }
            recorder.waitForReadyRead(50);
        }
        return false;
    }

    bool rowsInStore(QProcess& recorder, const std::string& store, std::size_t rows) {
        return waitFor(recorder, [&] { return occurrences(exported(store), "\n") == rows + 1; });
    }

    std::string m_report;
};

TEST_F(RecorderEndToEnd, PortUnpluggedAndBackThenSigterm) {
    SocatPair pair(m_folder.path());
    ASSERT_TRUE(pair.start()) << "socat could not make a pseudo-terminal pair";
    const std::string store = path("h.sqlite");
    QProcess recorder;
    startCli(recorder, {"record", "--curve", path("Lake Ohrid.acv"), "--source", pair.portPath(),
                        "--history", store, "--line-settings", "4800,N,8,1"});
    ASSERT_TRUE(recorder.waitForStarted(kWaitMs));
    const std::string opened = "the port " + pair.portPath() + " is open";
    ASSERT_TRUE(waitFor(recorder, [&] { return occurrences(m_report, opened) == 1; })) << m_report;

    pair.send("ID:01 TIME:28/06/2027 07:30:00 P(dBar)= 3.4 D(m)= 3.152\r\n");
    pair.send("garbage\r\nID:01 TIME:28/06/2027 07:31:00 P(dBar)= 3.4 D(m)= 4");
    pair.send("\r\nID:01 TIME:28/06/2027 07:32:00 P(dBar)= 3.4 D(m)= 5\r\n");
    ASSERT_TRUE(rowsInStore(recorder, store, 3)) << m_report;

    pair.stop();
    ASSERT_TRUE(waitFor(recorder, [&] { return m_report.find("went away") != std::string::npos; }))
        << m_report;
    ASSERT_TRUE(pair.start());
    ASSERT_TRUE(waitFor(recorder, [&] { return occurrences(m_report, opened) == 2; })) << m_report;

    pair.send("$PVTM0,01,28062027,073300,4.000,0.01,1,12.5,01A0*00\r\n");
    pair.send("$PVTM0,01,28062027,073100,4.000,0.01,1,12.5,01A0*4C\r\n");
    pair.send("ID:01 TIME:28/06/2027 07:34:00 P(dBar)= 3.4 D(m)= 6\r\n");
    ASSERT_TRUE(rowsInStore(recorder, store, 5)) << m_report;
    ASSERT_TRUE(waitFor(recorder, [&] {
        return m_report.find("checksum wrong") != std::string::npos;
    })) << m_report;

    recorder.terminate();
    ASSERT_TRUE(recorder.waitForFinished(kWaitMs));
    m_report += recorder.readAllStandardError().toStdString();
    EXPECT_EQ(recorder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(recorder.exitCode(), 0) << m_report;
    EXPECT_NE(m_report.find("rejected line \"garbage\": not a gauge line"), std::string::npos)
        << m_report;
    EXPECT_NE(m_report.find("finished: recorded 5 readings, 2 rejected lines; all written"),
              std::string::npos)
        << m_report;
    EXPECT_EQ(exported(store),
              "time,reservoir,level,volume,percent_full,source,status,quality\n"
              "2027-06-28T05:30:00Z,Lake Ohrid,18.152,81.520,27.2,recorder,,good\n"
              "2027-06-28T05:31:00Z,Lake Ohrid,19.000,90.000,30.0,recorder,,good\n"
              "2027-06-28T05:31:00Z,Lake Ohrid,19.000,90.000,30.0,recorder,01A0,good\n"
              "2027-06-28T05:32:00Z,Lake Ohrid,20.000,100.000,33.3,recorder,,good\n"
              "2027-06-28T05:34:00Z,Lake Ohrid,21.000,120.000,40.0,recorder,,good\n");
}

}  // namespace
}  // namespace tavmeli::testing
