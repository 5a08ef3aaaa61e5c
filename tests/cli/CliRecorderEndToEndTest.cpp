// The recorder fed over a real pseudo-terminal pair made by socat: the port unplugged and back at
// the same path, then SIGTERM; every line sent ends as a reading in the store or a rejected line
// in the recorder's report.
#include <QDeadlineTimer>
#include <functional>

#include "HistoryCliFixture.h"
#include "support/SocatPair.h"

namespace tavmeli::testing {
namespace {

// Drives the recorder process through a whole session and checks both its report and the store it
// leaves. The test sends gauge lines into one end of the port pair while the recorder reads the
// other, and waitFor polls until the report or the exported rows show that they arrived. The
// report gathers in one string over the whole test, so conditions count messages seen since the
// start. Each phase must be confirmed before the next begins, or lines could be sent while no port
// is open.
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
        // The 50 ms wait below lets the condition be tested again even when the recorder is
        // silent, which matters for conditions that look at the store and not at the report.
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
        // The export begins with a header line, so three rows mean four newlines.
        return waitFor(recorder, [&] { return occurrences(exported(store), "\n") == rows + 1; });
    }

    std::string m_report;
};

TEST_F(RecorderEndToEnd, PortUnpluggedAndBackThenSigterm) {
    SocatPair pair(m_folder.path());
    ASSERT_TRUE(pair.start()) << "socat could not make a pseudo-terminal pair";
    const std::string store = path("h.sqlite");
    const std::string port = pair.portPath().toStdString();
    QProcess recorder;
    startCli(recorder, {"record", "--curve", path("Lake Ohrid.acv"), "--source", port, "--history",
                        store, "--line-settings", "4800,N,8,1"});
    ASSERT_TRUE(recorder.waitForStarted(kWaitMs));
    const std::string opened = "the port " + port + " is open";
    ASSERT_TRUE(waitFor(recorder, [&] { return occurrences(m_report, opened) == 1; })) << m_report;

    EXPECT_TRUE(pair.send("ID:01 TIME:28/06/2027 07:30:00 P(dBar)= 3.4 D(m)= 3.152\r\n"));
    // The 07:31 line is cut before its line ending and completed by the next send, so the recorder
    // has to join the pieces.
    EXPECT_TRUE(pair.send("garbage\r\nID:01 TIME:28/06/2027 07:31:00 P(dBar)= 3.4 D(m)= 4"));
    EXPECT_TRUE(pair.send("\r\nID:01 TIME:28/06/2027 07:32:00 P(dBar)= 3.4 D(m)= 5\r\n"));
    ASSERT_TRUE(rowsInStore(recorder, store, 3)) << m_report;

    pair.stop();
    ASSERT_TRUE(waitFor(recorder, [&] { return m_report.find("went away") != std::string::npos; }))
        << m_report;
    ASSERT_TRUE(pair.start());
    ASSERT_TRUE(waitFor(recorder, [&] { return occurrences(m_report, opened) == 2; })) << m_report;

    EXPECT_TRUE(pair.send("$PVTM0,01,28062027,073300,4.000,0.01,1,12.5,01A0*00\r\n"));
    // This reading shares its time with an earlier one but carries the status 01A0; the export
    // keeps both, in order of time and not of arrival.
    EXPECT_TRUE(pair.send("$PVTM0,01,28062027,073100,4.000,0.01,1,12.5,01A0*4C\r\n"));
    EXPECT_TRUE(pair.send("ID:01 TIME:28/06/2027 07:34:00 P(dBar)= 3.4 D(m)= 6\r\n"));
    ASSERT_TRUE(rowsInStore(recorder, store, 5)) << m_report;
    // The store and the report are filled separately, so five rows do not prove that the rejection
    // has been read yet.
    ASSERT_TRUE(waitFor(recorder, [&] {
        return m_report.find("checksum wrong") != std::string::npos;
    })) << m_report;

    recorder.terminate();
    ASSERT_TRUE(recorder.waitForFinished(kWaitMs));
    // Collects what the recorder wrote between the last poll and its exit, including the closing
    // summary.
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
