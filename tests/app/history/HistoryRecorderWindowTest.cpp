// The History window beside the real recorder: tavmeli-cli record, fed over a socat pseudo-
// terminal pair, writes a gauge's readings into the program's history store while the window
// shows them as they arrive; the port is unplugged and back, then the recorder gets SIGTERM.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "HistoryTestSupport.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/SocatPair.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

constexpr int kTimeoutMs = 60000;

// A line the gauge sends and what becomes of it: a reading, as "time|level|volume|device status"
// with "." decimals, or a rejection with its reason.
struct SentLine {
    std::string line;
    QString reading;
    QString why;
};

// Levels are 15 (a reduced level of 25 less 10 of cable) plus the depth; the curve holds 0 at 10,
// 100 at 20 and 300 at 30.
const std::vector<SentLine> kBeforeUnplug = {
    {"ID:01 TIME:28/06/2027 07:30:00 P(dBar)= 3.4 D(m)= 3.152",
     QStringLiteral("2027-06-28 07:30:00|18.152|81.520|"),
     {}},
    {"garbage", {}, QStringLiteral("not a gauge line")},
    {"ID:01 TIME:28/06/2027 07:31:00 P(dBar)= 3.4 D(m)= 4",
     QStringLiteral("2027-06-28 07:31:00|19.000|90.000|"),
     {}},
    {"ID:01 TIME:28/06/2027 07:32:00 P(dBar)= 3.4 D(m)= 5",
     QStringLiteral("2027-06-28 07:32:00|20.000|100.000|"),
     {}},
};
const std::vector<SentLine> kAfterReplug = {
    {"$PVTM0,01,28062027,073300,4.000,0.01,1,12.5,01A0*00", {}, QStringLiteral("checksum wrong")},
    {"$PVTM0,01,28062027,073100,4.000,0.01,1,12.5,01A0*4C",
     QStringLiteral("2027-06-28 07:31:00|19.000|90.000|01A0"),
     {}},
    {"ID:01 TIME:28/06/2027 07:34:00 P(dBar)= 3.4 D(m)= 6",
     QStringLiteral("2027-06-28 07:34:00|21.000|120.000|"),
     {}},
};

QString readingText(const HistoryReading& reading) {
    return QStringList{QDateTime::fromMSecsSinceEpoch(reading.takenAt)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       QString::number(reading.level, 'f', 3),
                       QString::number(reading.volume.value_or(-1.0), 'f', 3),
                       QString::fromStdString(reading.deviceStatus)}
        .join(QLatin1Char('|'));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace

class HistoryRecorderWindowTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<testing::TestApp> m_app;
    QString m_report;

    QString inFolder(const char* name) const {
        return m_app->pathInFolder(QString::fromLatin1(name));
    }

    static QString status(const QWidget& window) {
        return child<QLabel>(window, "historyStatus").text();
    }

    // Ctrl+H in the main window, then the period "All" chosen by its first letter.
    static QMainWindow* openHistory(MainWindow& main) {
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main)) {
            return nullptr;
        }
        QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
        auto* window = testing::topLevel<QMainWindow>("historyWindow");
        if (window != nullptr) {
            auto& period = child<QComboBox>(*window, "periodCombo");
            period.setFocus();
            QTest::keyClicks(&period, QStringLiteral("A"));
        }
        return window;
    }

    // The recorder installed beside the program, so both read the installation values of its
    // folder, writing into the program's history store; its report is gathered as it comes. It
    // runs in the test's own time zone, so the gauge's local times are the times the window shows.
    void startRecorder(QProcess& recorder, const QString& port) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        recorder.setProcessEnvironment(environment);
        recorder.setWorkingDirectory(m_app->folder());
        connect(&recorder, &QProcess::readyReadStandardError, this, [this, &recorder] {
            m_report += QString::fromUtf8(recorder.readAllStandardError());
        });
        recorder.start(inFolder("tavmeli-cli"),
                       {QStringLiteral("record"), QStringLiteral("--curve"),
                        inFolder("Lake Ohrid.acv"), QStringLiteral("--source"), port,
                        QStringLiteral("--history"), inFolder("history.sqlite"),
                        QStringLiteral("--line-settings"), QStringLiteral("4800,N,8,1")});
    }

    // The day's readings as the window lists them, in the form of SentLine::reading.
    QStringList dayReadingsShown(QMainWindow& window) {
        auto& table = child<QTableView>(window, "dailyTable");
        table.setFocus();
        const QRect place = table.visualRect(table.model()->index(0, 0));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, place.center());
        QTest::keyClick(&table, Qt::Key_Return);
        QDialog* day = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                (day = testing::topLevel<QDialog>("dayReadingsDialog")) != nullptr, kTimeoutMs);
        }();
        QStringList shown;
        if (day == nullptr) {
            return shown;
        }
        const QString decimal = QString::fromStdString(m_app->locale.format.decimalSeparator);
        const auto& readings = child<QTableWidget>(*day, "dayReadingsTable");
        for (int row = 0; row < readings.rowCount(); ++row) {
            QStringList cells;
            for (const int column : {0, 1, 2, 5}) {
                cells << readings.item(row, column)->text();
            }
            shown << cells.join(QLatin1Char('|')).replace(decimal, QStringLiteral("."));
        }
        day->close();
        return shown;
    }

  private Q_SLOTS:
    void init() {
        m_app = std::make_unique<testing::TestApp>();
        m_report.clear();
        QVERIFY(QFile::copy(QStringLiteral(TAVMELI_CLI), inFolder("tavmeli-cli")));
        QVERIFY(writeFile(inFolder("reduced-depth.ini"),
                          "[ReducedDepth]\nTbmReducedLevel=25\nCableLength=10\n"));
        QVERIFY(writeFile(inFolder("Lake Ohrid.acv"), "10,0,\r\n20,100,\r\n30,300,\r\n"));
    }
    void cleanup() { m_app.reset(); }

    void everyLineSentIsShownOrReported() {
        MainWindow& main = m_app->windows().show<MainWindow>();
        QMainWindow* window = openHistory(main);
        QVERIFY2(window != nullptr, "Ctrl+H opened no History window");
        QTRY_COMPARE_WITH_TIMEOUT(status(*window), QStringLiteral("No readings are kept yet."),
                                  kTimeoutMs);

        testing::SocatPair pair(m_app->folder());
        QVERIFY2(pair.start(), "socat could not make a pseudo-terminal pair");
        QProcess recorder;
        startRecorder(recorder, pair.portPath());
        QVERIFY(recorder.waitForStarted(kTimeoutMs));
        const QString opened = QStringLiteral("the port %1 is open").arg(pair.portPath());
        QTRY_COMPARE_WITH_TIMEOUT(m_report.count(opened), 1, kTimeoutMs);

        // The first line comes in two pieces, as a slow line gives it.
        const std::string& first = kBeforeUnplug.front().line;
        QVERIFY(pair.send(first.substr(0, 20)));
        QVERIFY(pair.send(first.substr(20) + "\r\n"));
        for (std::size_t i = 1; i < kBeforeUnplug.size(); ++i) {
            QVERIFY(pair.send(kBeforeUnplug[i].line + "\r\n"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(status(*window), QStringLiteral("3 readings of Lake Ohrid"),
                                  kTimeoutMs);

        pair.stop();
        QTRY_VERIFY_WITH_TIMEOUT(m_report.contains(QStringLiteral("went away")), kTimeoutMs);
        QVERIFY2(pair.start(), "socat could not make the pair again");
        QTRY_COMPARE_WITH_TIMEOUT(m_report.count(opened), 2, kTimeoutMs);
        for (const SentLine& sent : kAfterReplug) {
            QVERIFY(pair.send(sent.line + "\r\n"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(status(*window), QStringLiteral("5 readings of Lake Ohrid"),
                                  kTimeoutMs);
        QCOMPARE(child<QTableView>(*window, "dailyTable").model()->rowCount(), 1);

        recorder.terminate();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.state(), QProcess::NotRunning, kTimeoutMs);
        m_report += QString::fromUtf8(recorder.readAllStandardError());
        QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
        QVERIFY2(recorder.exitCode() == 0, qPrintable(m_report));
        QVERIFY2(m_report.contains(QStringLiteral(
                     "finished: recorded 5 readings, 2 rejected lines; all written")),
                 qPrintable(m_report));

        // Each reading sent is shown once in the window and kept once in the store; each rejected
        // line is named with its reason; nothing else is shown or kept.
        QStringList shown = dayReadingsShown(*window);
        if (QTest::currentTestFailed()) {
            return;
        }
        QStringList kept;
        for (const HistoryReading& reading :
             testing::openSqliteHistory(inFolder("history.sqlite"))->readings({})) {
            kept << readingText(reading);
        }
        for (const std::vector<SentLine>* phase : {&kBeforeUnplug, &kAfterReplug}) {
            for (const SentLine& sent : *phase) {
                if (sent.why.isEmpty()) {
                    QVERIFY2(shown.removeOne(sent.reading), qPrintable(sent.reading));
                    QVERIFY2(kept.removeOne(sent.reading), qPrintable(sent.reading));
                } else {
                    const QString rejected = QStringLiteral("rejected line \"%1\": %2")
                                                 .arg(QString::fromStdString(sent.line), sent.why);
                    QVERIFY2(m_report.contains(rejected), qPrintable(m_report));
                }
            }
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::HistoryRecorderWindowTest)
#include "HistoryRecorderWindowTest.moc"
