/*
 * Runs the gauge capture window against a real serial port object while a test plays the gauge.
 * PtyPair has socat join two pseudo-terminals, and bytes written to one end come out of the port
 * that the window reads at the other. RealPortApp maps COM1 to that port's path and builds the
 * program with its other services faked, so messages and file choices can be inspected or set. The
 * pair has to be started before the window is shown, because showing the window opens the port.
 * Bytes arrive in their own time, so the tests poll for the expected text instead of comparing at
 * once.
 */
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include "GaugePanelSupport.h"
#include "app/Composition.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "platform/QtSerialPort.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli {
namespace {

using testing::child;

// An upper limit for each wait, not a delay: the waits return as soon as their condition holds, so
// only a failing run takes this long.
constexpr int kTimeoutMs = 60000;

// A pseudo-terminal pair made by socat: the window's port at one end, the "gauge" at the other.
class PtyPair {
  public:
    // The link names are unique: the port's lock file is named after the device's file name.
    explicit PtyPair(const QString& folder)
        : gaugePath(folder + QStringLiteral("/gauge-") + QFileInfo(folder).fileName()),
          portPath(folder + QStringLiteral("/port-") + QFileInfo(folder).fileName()) {}
    // The tests declare the folder, then the pair, then the program. Destruction runs the other
    // way round: the window's port closes first, then socat ends, and the folder goes last.
    ~PtyPair() { stop(); }

    // Returns false when socat is not installed, does not start, exits early or has not made both
    // links in time. It can be called again after stop() and then makes the same two link names.
    bool start() {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty()) {
            return false;
        }
        m_socat.setProgram(socat);
        // Raw mode passes CR and LF through unchanged, which the line-cutting checks depend on.
        // With echo off, neither terminal sends the bytes back to their writer.
        m_socat.setArguments({QStringLiteral("pty,raw,echo=0,link=") + gaugePath,
                              QStringLiteral("pty,raw,echo=0,link=") + portPath});
        // Passes socat's error output on to the test's own, so the reason for a failed start shows
        // in the test log.
        m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socat.start();
        if (!m_socat.waitForStarted(kTimeoutMs)) {
            return false;
        }
        // socat makes the links once both terminals are set up.
        QDeadlineTimer deadline(kTimeoutMs);
        // The state check ends the wait early if socat has exited. qWait runs the event loop,
        // through which QProcess learns of that exit.
        while (!(QFile::exists(gaugePath) && QFile::exists(portPath))) {
            if (deadline.hasExpired() || m_socat.state() != QProcess::Running) {
                return false;
            }
            QTest::qWait(20);
        }
        m_gauge.setFileName(gaugePath);
        // Unbuffered, so each send reaches the terminal at once instead of staying in QFile's
        // buffer until a flush or close.
        return m_gauge.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Can run twice, as it does when a test stops the pair itself and the destructor follows: a
    // process that is not running is skipped, and removing an absent link only returns false.
    void stop() {
        m_gauge.close();
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            if (!m_socat.waitForFinished(kTimeoutMs)) {
                m_socat.kill();
                m_socat.waitForFinished(kTimeoutMs);
            }
        }
        // Links of a socat that could not clean up must not confuse a restart.
        QFile::remove(gaugePath);
        QFile::remove(portPath);
    }

    void send(const QByteArray& bytes) { QCOMPARE(m_gauge.write(bytes), bytes.size()); }

    // Both names stay fixed for the life of the pair, so the COM1 mapping written once by
    // RealPortApp still fits after a restart.
    const QString gaugePath;
    const QString portPath;

  private:
    QProcess m_socat;
    QFile m_gauge;
};

// The program's context over the real serial port, other services faked.
struct RealPortApp {
    // The order of the members matters: ports is initialised from the folder of fakes, and
    // composed is built last from references to both.
    testing::TestApp fakes;
    QtSerialPorts ports{fakes.folder()};
    std::unique_ptr<Composition> composed;

    explicit RealPortApp(const QString& com1Device) {
        // With a link folder /tmp/ab the line written is "COM1=/tmp/ab/port-ab". It is written
        // before the Composition exists, so it is in place when a window first asks for the port.
        QFile map(fakes.pathInFolder(QStringLiteral("serialports.ini")));
        if (map.open(QIODevice::WriteOnly)) {
            map.write(("COM1=" + com1Device + "\r\n").toLocal8Bit());
        }
        ProgramInfo program;
        program.folder = fakes.folder();
        composed = std::make_unique<Composition>(
            Services{fakes.messages, fakes.pointer, fakes.locale, fakes.fileDialogs, program,
                     fakes.systemInfo, ports},
            [] {});
    }
    Application& context() { return composed->application(); }
    // Takes the program down while fakes and ports still exist, then runs the deletions that were
    // put off, so that no late destructor meets a service that has gone.
    ~RealPortApp() {
        composed.reset();
        testing::flushDeletes();
    }
};

}  // namespace

class CaptureEndToEndTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The expected text grows with each step and is compared as a whole, so a lost, doubled or
    // reordered piece fails at the step that caused it.
    void gaugeLinesShowAsTheyArriveOverARealTerminal() {
        QTemporaryDir links;
        PtyPair pty(links.path());
        QVERIFY2(pty.start(), "socat could not make a pseudo-terminal pair");
        RealPortApp app(pty.portPath);
        GaugeCaptureWindow& window = app.context().windows().show<GaugeCaptureWindow>();
        QVERIFY(window.isPortOpen());
        QVERIFY(app.fakes.messages.shown.empty());

        // Text sent before Start waits at the open port.
        pty.send("early\r\n");
        // Gives the bytes time to reach the port before Start is pressed, so that the text really
        // does wait there.
        QTest::qWait(300);
        QTest::mouseClick(&child<QPushButton>(window, "Command1"), Qt::LeftButton);
        // A read is cut at each CR LF and every piece is shown with a CR LF after it. "early" with
        // its line end gives the pieces "early" and "", hence the blank line.
        QString expected = QStringLiteral("early\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);

        pty.send("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152\r\n");
        expected +=
            QStringLiteral("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);

        // A line split across two writes shows as two lines.
        pty.send("ID:01 TIME:20/11/2009 09:");
        expected += QStringLiteral("ID:01 TIME:20/11/2009 09:\r\n");
        // The first half must be on show before the second is sent. Sent together, both could
        // arrive in one read and be shown as one line.
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);
        pty.send("29:01 P(dBar)= 3.488\r\n");
        expected += QStringLiteral("29:01 P(dBar)= 3.488\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);

        // A lone LF does not cut the line.
        pty.send("a\nb");
        expected += QStringLiteral("a\nb\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);

        // Silent seconds add nothing.
        QTest::qWait(2500);
        QCOMPARE(window.capturedText(), expected);

        // A handler elsewhere that holds the program up loses nothing: the input waits.
        app.fakes.messages.whileShown = [&pty](const testing::FakeMessageService::Shown&) {
            // msleep holds the thread without running the event loop, unlike qWait, so the capture
            // timer cannot fire while these bytes sit in the port.
            pty.send("held\r\n");
            QThread::msleep(2500);
        };
        app.context().message(QStringLiteral("Another window's question"));
        expected += QStringLiteral("held\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), expected, kTimeoutMs);
    }

    // Start is pressed once only: after the loss the window has to reopen the port and go on
    // reading by itself.
    void captureResumesWhenTheDeviceIsBack() {
        QTemporaryDir links;
        PtyPair pty(links.path());
        QVERIFY2(pty.start(), "socat could not make a pseudo-terminal pair");
        RealPortApp app(pty.portPath);
        GaugeCaptureWindow& window = app.context().windows().show<GaugeCaptureWindow>();
        QTest::mouseClick(&child<QPushButton>(window, "Command1"), Qt::LeftButton);
        pty.send("one\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), QStringLiteral("one\r\n\r\n"), kTimeoutMs);

        pty.stop();
        // Waiting for the message shows that the loss was noticed before the pair is made again.
        QTRY_COMPARE_WITH_TIMEOUT(app.fakes.messages.shown.size(), std::size_t{1}, kTimeoutMs);
        QVERIFY2(app.fakes.messages.shown.front().text.contains(pty.portPath),
                 qPrintable(app.fakes.messages.shown.front().text));
        QVERIFY(!window.isPortOpen());

        QVERIFY2(pty.start(), "socat could not make the pair again");
        QTRY_VERIFY_WITH_TIMEOUT(window.isPortOpen(), kTimeoutMs);
        pty.send("two\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(window.capturedText(), QStringLiteral("one\r\n\r\ntwo\r\n\r\n"),
                                  kTimeoutMs);
        // The return of the device adds no message; the one shown is still the report of the loss.
        QCOMPARE(app.fakes.messages.shown.size(), std::size_t{1});
    }

    // Follows a line from the terminal through the decoder, the reduced level and the curve to the
    // panel, the main window and the log file.
    void gaugeLinesBecomeReducedLevelsAndStoredVolumesLive() {
        QTemporaryDir links;
        PtyPair pty(links.path());
        QVERIFY2(pty.start(), "socat could not make a pseudo-terminal pair");
        RealPortApp app(pty.portPath);
        testing::TestApp& fakes = app.fakes;
        MainWindow& main = app.context().windows().show<MainWindow>();
        testing::openGaugeCurve(fakes, main);

        // The installation's values, entered as the operator does.
        child<QAction>(main, "mnuFileRDProp").trigger();
        ReducedDepthDialog& values = *app.context().windows().find<ReducedDepthDialog>();
        // 20 less the cable length of 8 gives 12, to which the depth in metres is added: a reading
        // of 3.152 m becomes a level of 15.152.
        QTest::keyClicks(&child<QLineEdit>(values, "txtRLTBM"), QStringLiteral("20"));
        QTest::keyClicks(&child<QLineEdit>(values, "txtCableLength"), QStringLiteral("8"));
        QTest::mouseClick(&child<QPushButton>(values, "cmdOK"), Qt::LeftButton);
        QVERIFY(!values.isVisible());
        QVERIFY(QFile::exists(fakes.pathInFolder(QStringLiteral("reduced-depth.ini"))));

        child<QAction>(main, "mnuTideGaugeValeport780").trigger();
        GaugeCaptureWindow& window = *app.context().windows().find<GaugeCaptureWindow>();
        QVERIFY(window.isPortOpen());
        const QString log = fakes.pathInFolder(QStringLiteral("readings.csv"));
        fakes.fileDialogs.choose(log);
        QTest::mouseClick(&child<QPushButton>(window, "logToFileButton"), Qt::LeftButton);
        // Logging is switched on before Start, so the first line to arrive is in the file too.
        QTest::mouseClick(&child<QPushButton>(window, "Command1"), Qt::LeftButton);
        const auto box = [&window](const char* label) {
            return testing::panelBox(window, QString::fromLatin1(label));
        };
        // Levels, volumes and percentages are expected in the user's number format, while the
        // reading is compared exactly as written in the table.
        const auto local = [&fakes](const char* number) {
            return testing::inLocale(fakes, QString::fromLatin1(number));
        };

        struct Arrival {
            QByteArray line;
            const char* reading;
            const char* level;
            const char* volume;
        };
        // The lines end in CR LF, LF, CR and CR LF, and each must be decoded without waiting for
        // the next. Where a line has both P and D, the depth D is the reading. The last is in
        // feet: 10 ft is 3.048 m, and 12 + 3.048 = 15.048. The volumes follow 100 × (level − 10),
        // so 15.048 gives 504.8.
        const std::vector<Arrival> arrivals{
            {"ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152\r\n", "3.152 m", "15.152",
             "515.200"},
            {"P(dBar)= 4.001\tD(m)= 1.500\n", "1.500 m", "13.500", "350.000"},
            {"$PVTM0,01,22122026,073200,3.900,0.004,1,12.6,0004*0D\r", "3.900 m", "15.900",
             "590.000"},
            {"ID:01 TIME:22/12/2026 07:31:00 P(dBar)= 3.487 D(ft)= 10.000\r\n", "10.000 ft",
             "15.048", "504.800"},
        };
        for (const Arrival& arrival : arrivals) {
            pty.send(arrival.line);
            QTRY_COMPARE_WITH_TIMEOUT(box("Gauge reading"), QString::fromLatin1(arrival.reading),
                                      kTimeoutMs);
            // Compared without a wait, so the level and volume must change in the same step as the
            // reading that was waited for.
            QCOMPARE(box("Reduced level"), local(arrival.level));
            QCOMPARE(box("Stored volume"), local(arrival.volume));
        }
        QCOMPARE(box("Percent full"), local("16.8 %"));
        QCOMPARE(box("Rejected lines"), QStringLiteral("0"));

        // Refused lines are counted and leave the reading as it was; a right sentence of another
        // sensor is neither.
        pty.send(
            "$PVTM0,01,22122026,073200,9.900,0.004,1,12.6,0004*0D\r\nnoise\r\n"
            "$PVTM2,01,22122026,073000,14.25*01\r\n");
        // The first sentence is the earlier one with 3.900 changed to 9.900 under the old
        // checksum, and "noise" holds no reading: two refusals. The $PVTM2 sentence is passed over
        // without being counted.
        QTRY_COMPARE_WITH_TIMEOUT(box("Rejected lines"), QStringLiteral("2"), kTimeoutMs);
        QCOMPARE(box("Gauge reading"), QStringLiteral("10.000 ft"));
        QCOMPARE(box("Reduced level"), local("15.048"));

        // One press fills in the level and both volume boxes of the main window, with no press of
        // its own Get Volume button.
        QTest::mouseClick(&child<QPushButton>(window, "useLevelButton"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(main, "txtElevUser").text(), local("15.048"));
        QCOMPARE(child<QLineEdit>(main, "txtVolume").text(), local("504.800"));
        QCOMPARE(child<QLineEdit>(main, "txtVolDisplay").text(), local("504.800"));
        QVERIFY(fakes.messages.shown.empty());

        // One log line per line that arrived, after the header.
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // A header, four decoded lines, two refused and one passed over, then the empty piece that
        // split() leaves after the last line end.
        QCOMPARE(lines.size(), 1 + 7 + 1);
        QVERIFY(lines.front().startsWith("received,gauge_time,reading,"));
        // The log keeps the reading in its own unit beside the level worked out in metres. Its
        // numbers are expected with a dot whatever the user's sign, since the comma separates the
        // columns.
        QVERIFY2(lines[4].contains(",10.000,ft,15.048,504.800,16.8,,\"ID:01"),
                 lines[4].constData());
        QVERIFY2(lines[5].contains("rejected: checksum wrong"), lines[5].constData());
        QVERIFY2(lines[7].contains("passed over"), lines[7].constData());
        QVERIFY(lines.back().isEmpty());
    }

    void absentDeviceIsNamedInTheMessage() {
        QTemporaryDir folder;
        const QString device = folder.filePath(QStringLiteral("no-such-tty"));
        RealPortApp app(device);
        GaugeCaptureWindow& window = app.context().windows().show<GaugeCaptureWindow>();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isPortOpen());
        QCOMPARE(app.fakes.messages.shown.size(), std::size_t{1});
        // Only the start is compared, because the rest is the system's own error text.
        QVERIFY2(app.fakes.messages.shown.front().text.startsWith(
                     QStringLiteral("The tide gauge port COM1 (") + device +
                     QStringLiteral(") could not be opened: ")),
                 qPrintable(app.fakes.messages.shown.front().text));
    }
};

}  // namespace tavmeli

// The class is declared in a .cpp file, so moc's output has to be included below for its
// meta-object to be built.
QTEST_MAIN(tavmeli::CaptureEndToEndTest)
#include "CaptureEndToEndTest.moc"
