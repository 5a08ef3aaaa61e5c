/*
 * Drives the main window and the tide gauge capture window through their own controls and checks
 * which readings reach the history store. A test loads a small curve, then types levels or feeds
 * lines to a fake serial port, and polls the SQLite file until the expected number of readings is
 * there. The writing goes on behind the window, so nearly every look at the store is a retried
 * comparison and not a single one. The cases cover typed and gauge readings, the daily sheet's
 * last page, a store that cannot be written for a while, and the changes of the clocks.
 */
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <ctime>

#include "../WaitForWork.h"
#include "../export/ExportTestSupport.h"
#include "HistoryTestSupport.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/main/MainWindow.h"
#include "app/session/HistoryRecording.h"
#include "app/splash/SplashScreen.h"
#include "platform/history/CurveIdentity.h"
#include "support/FakeSerialPort.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// Level and volume pairs, with volumes interpolated between them. Level 25 lies halfway between 20
// and 30 and gives 1000 + 0.5 × 2000 = 2000; level 15 gives 500. Levels below 10 or above 30 are
// off the curve, which the tests use with 5 and 42.
constexpr const char* kCurve = "10,0,\r\n20,1000,\r\n30,3000,\r\n";

}  // namespace

class HistoryRecordingTest : public QObject {
    Q_OBJECT
  private:
    // Made anew before each test and dropped after it. The counts of kept readings start from an
    // empty history, so a program shared between tests would spoil them.
    std::unique_ptr<testing::TestApp> m_app;

    QString historyPath() const { return m_app->pathInFolder(QStringLiteral("history.sqlite")); }

    // Writes the curve file, lets the fake file dialog answer with its path and opens it through
    // the menu. The path has to be handed to the dialog before the action is triggered, and the
    // wait at the end matters: a level typed earlier could meet a window without its curve.
    MainWindow& mainWithCurve() {
        m_app->windows().instance<SplashScreen>();
        MainWindow& main = m_app->windows().show<MainWindow>();
        const QString path = m_app->pathInFolder(QStringLiteral("Lake Ohrid.acv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(kCurve);
        }
        file.close();
        m_app->fileDialogs.choose(path);
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(*m_app);
        return main;
    }

    // Goes through the text box and the button as an operator would. The box is cleared first,
    // since typed keys would otherwise be added to the level of the previous call.
    static void getVolume(MainWindow& main, const QString& level) {
        auto& box = child<QLineEdit>(main, "txtElevUser");
        box.clear();
        QTest::keyClicks(&box, level);
        QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
    }

    // The readings kept in the store at the path, once it can be opened.
    static std::vector<HistoryReading> kept(const QString& path) {
        HistoryLocation location;
        location.sqlitePath = path;
        // A store that does not open counts as one with no readings, so a retried comparison goes
        // on polling. openSqliteHistory would end the whole program here. Each call opens the file
        // again and so sees what has been written by then.
        HistoryStoreOpening opened = openHistoryStore(location);
        return opened.store ? opened.store->readings({}) : std::vector<HistoryReading>{};
    }

  private Q_SLOTS:
    void init() { m_app = std::make_unique<testing::TestApp>(); }
    void cleanup() { m_app.reset(); }

    void getVolumeKeepsATypedReading() {
        MainWindow& main = mainWithCurve();
        getVolume(main, QStringLiteral("25"));
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(1), 60'000);
        const HistoryReading reading = kept(historyPath()).front();
        QCOMPARE(reading.reservoir, std::string("Lake Ohrid"));
        QCOMPARE(reading.curveName, std::string("Lake Ohrid.acv"));
        QCOMPARE(reading.curveHash, curveIdentityHash(m_app->curveModel().curve()));
        QCOMPARE(reading.level, 25.0);
        QCOMPARE(reading.volume, std::optional<double>(2000.0));
        QVERIFY(reading.percentFull.has_value());
        QCOMPARE(reading.source, ReadingSource::Typed);
        QCOMPARE(reading.quality, ReadingQuality::Good);
        // The service holds the reservoir's last days for the daily sheet: today has its level.
        HistoryRecording& history = *m_app->session().history();
        // The daily values come later than the stored reading, so they need a wait of their own.
        // There is one entry for each recent day even though only today has a reading, and today
        // is the last.
        QTRY_VERIFY_WITH_TIMEOUT(!history.recentDailyValues().empty(), 60'000);
        QCOMPARE(history.recentDailyValues().size(), std::size_t(HistoryRecording::kRecentDays));
        QCOMPARE(history.recentDailyValues().back().maxLevel, std::optional<double>(25.0));
        // A refused level keeps nothing.
        getVolume(main, QStringLiteral("5"));
        // The one message is the refusal of level 5, below the curve's lowest point. That it kept
        // nothing shows further down: after level 12 the store holds two readings, where a kept
        // refusal would make three.
        QCOMPARE(m_app->messages.shown.size(), std::size_t(1));
        // A reading taken just before the curve is replaced keeps that curve's identity, whether
        // its hash, worked out in the background, has come back or not.
        const std::string curveHash = curveIdentityHash(m_app->curveModel().curve());
        // Nothing waits between the answer and the new curve, so the curve may be replaced while
        // the reading is still on its way to the store. The expected hash is taken beforehand,
        // because afterwards the model no longer holds that curve.
        getVolume(main, QStringLiteral("12"));
        child<QAction>(main, "mnuFileNew").trigger();
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(2), 60'000);
        QCOMPARE(kept(historyPath()).back().curveHash, curveHash);
    }

    // The daily sheet's last page: the reservoir's daily values of the 30 days up to the session's
    // today, from the store, the answer of the day among them.
    void theDailySheetEndsWithTheLastThirtyDays() {
        // The clock is fixed before the level is typed, so the answer falls on May 21st, 2011.
        // Noon is after the daily hour of 07:00, so the answer cannot pass for the reading of that
        // hour.
        m_app->session().setClock([] {
            const qint64 ms = QDateTime(QDate(2011, 5, 21), QTime(12, 0)).toMSecsSinceEpoch();
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
        });
        {
            auto store = testing::openSqliteHistory(historyPath());
            std::vector<HistoryReading> readings;
            // Forty days from April 11th to May 20th, one reading a day at 07:00, rising by 0.5 a
            // day. That is more than the page holds, so the test can see where it cuts off. The
            // block closes this store before the main window is opened.
            for (int day = 0; day < 40; ++day) {
                const QDateTime at(QDate(2011, 4, 11).addDays(day), QTime(7, 0));
                readings.push_back(
                    testing::readingAt("Lake Ohrid", at.toMSecsSinceEpoch(), 15.0 + day * 0.5));
            }
            QVERIFY(store->append(readings).ok);
        }
        MainWindow& main = mainWithCurve();
        getVolume(main, QStringLiteral("25"));
        HistoryRecording& history = *m_app->session().history();
        // The sheet is exported only once the recent days have been loaded; an export before that
        // could lack its last page.
        QTRY_VERIFY_WITH_TIMEOUT(!history.recentDailyValues().empty(), 60'000);

        const QString path = m_app->pathInFolder(QStringLiteral("sheet.pdf"));
        m_app->fileDialogs.choose(path);
        child<QAction>(main, "exportDailySheet").trigger();
        // The -layout option keeps the cells of a table row on one text line, which the row
        // patterns below rely on when they allow only spaces between cells.
        const QString text =
            QString::fromUtf8(testing::toolOutput("pdftotext", {"-layout", path, "-"}));
        const QString decimal = QString::fromStdString(m_app->locale.format.decimalSeparator);
        const auto local = [&](const char* number) {
            return QString::fromLatin1(number).replace(QLatin1Char('.'), decimal);
        };
        QVERIFY2(text.contains(QStringLiteral("Lake Ohrid: the last 30 days at 07:00")),
                 qPrintable(text));
        // April 22nd (day 11: 20.5) is the first of the 30 days, May 21st the last: no reading at
        // 07:00 there, the day's answer its lowest and highest level; April 21st is not on the
        // page.
        const auto hasRow = [&](const QString& row) {
            return text.contains(QRegularExpression(row));
        };
        QVERIFY2(
            hasRow(QStringLiteral("2011-04-22 +%1 +%2").arg(local("20.500"), local("2050.000"))),
            qPrintable(text));
        // Day 39 has level 15 + 39 × 0.5 = 34.5, also its lowest and highest, as there is one
        // reading a day. The volume is the stored 3450, since 34.5 lies above the curve's last
        // point. The last cell is the change from the day before, 3450 - 3400 = 50.
        QVERIFY2(hasRow(QStringLiteral("2011-05-20 +%1 +%2 +%1 +%1 +%3")
                            .arg(local("34.500"), local("3450.000"), local("50.000"))),
                 qPrintable(text));
        // The line break right after the two levels shows that the cells for 07:00 and for the
        // change stay empty on a day without a reading at that hour.
        QVERIFY2(hasRow(QStringLiteral("2011-05-21 +%1 +%1\\n").arg(local("25.000"))),
                 qPrintable(text));
        // April 21st does have a reading in the store, so its absence comes from the limit of 30
        // days and not from missing data.
        QVERIFY(!text.contains(QStringLiteral("2011-04-21")));
    }

    void aStoreThatFailsShowsOneNoteAndTheReadingsWaitForIt() {
        // history.ini names a store below a plain file, which no one can write, root neither.
        const QString blocker = m_app->pathInFolder(QStringLiteral("shared"));
        // Opening for writing creates the empty file, and the temporary object closes it again at
        // the end of the statement.
        QFile(blocker).open(QIODevice::WriteOnly);
        const QString path = QDir(blocker).filePath(QStringLiteral("history.sqlite"));
        {
            // QSettings writes its file at the latest in its destructor, so the block makes sure
            // that history.ini is on disk before the main window opens.
            QSettings ini(m_app->pathInFolder(QStringLiteral("history.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("History/Database"), path);
        }
        MainWindow& main = mainWithCurve();
        getVolume(main, QStringLiteral("25"));
        auto& note = child<QLabel>(main, "historyStoreNote");
        QTRY_VERIFY_WITH_TIMEOUT(note.isVisible(), 60'000);
        QVERIFY2(
            note.text().startsWith(QStringLiteral("The history of readings cannot be written")),
            qPrintable(note.text()));
        // The window goes on answering; no message box stops the operator.
        getVolume(main, QStringLiteral("15"));
        QCOMPARE(
            child<QLineEdit>(main, "txtVolume").text(),
            QStringLiteral("500.000").replace(
                QLatin1Char('.'), QString::fromStdString(m_app->locale.format.decimalSeparator)));
        QVERIFY(m_app->messages.shown.empty());

        // Putting a folder in place of the plain file makes the same path usable while the program
        // runs. Both waiting readings must then arrive without any further action, in the order
        // they were given, and the note must go away.
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir().mkpath(blocker));
        QTRY_COMPARE_WITH_TIMEOUT(kept(path).size(), std::size_t(2), 60'000);
        QTRY_VERIFY_WITH_TIMEOUT(!note.isVisible(), 60'000);
        const std::vector<HistoryReading> readings = kept(path);
        QCOMPARE(readings[0].level, 25.0);
        QCOMPARE(readings[1].level, 15.0);
    }

    // In Central European time the clocks skip 02:00-03:00 on March 29th, 2026 and repeat it on
    // October 25th: a gauge time in the skipped hour is a rejected line, one in the repeated hour
    // is taken at its first (summer time) offset.
    void gaugeTimesAcrossTheChangesOfTheClocks() {
        // An unset TZ reads as empty here, and the guard then removes the variable again instead
        // of leaving it set to nothing.
        const QByteArray zoneBefore = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Runs also when a failed check returns early from the test, so the zone cannot leak into
        // later tests. The program is taken down first, while its zone still holds; tzset makes
        // the C library read the variable again.
        const auto restoreZone = qScopeGuard([&] {
            m_app.reset();
            if (zoneBefore.isEmpty()) {
                qunsetenv("TZ");
            } else {
                qputenv("TZ", zoneBefore);
            }
            tzset();
        });
        // Replaces the program made by init, which was started under the zone of the machine.
        m_app = std::make_unique<testing::TestApp>();
        MainWindow& main = mainWithCurve();
        m_app->application().installationValues().store({20.0, 8.0});
        child<QAction>(main, "mnuTideGaugeValeport780").trigger();
        auto* capture = m_app->windows().find<GaugeCaptureWindow>();
        QTest::mouseClick(&child<QPushButton>(*capture, "Command1"), Qt::LeftButton);
        m_app->serialPorts.last()->receive(
            QStringLiteral("ID:01 TIME:29/03/2026 02:30:00 P(dBar)= 3.487 D(m)= 3.152\r\n"
                           "ID:01 TIME:25/10/2026 02:30:00 P(dBar)= 3.487 D(m)= 3.500\r\n"));
        // Fires the timer's signal by hand, so the received lines are handled at once and the
        // rejected count can be compared without a wait.
        QMetaObject::invokeMethod(&child<QTimer>(*capture, "captureTimer"), "timeout");
        QCOMPARE(testing::accessible<QLineEdit>(*capture, QStringLiteral("Rejected lines")).text(),
                 QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(1), 60'000);
        // The two lines differ in depth to tell them apart: the autumn one gives 20 - 8 + 3.5 =
        // 15.5, while the spring one would have given 15.152. The second pass of 02:30 would be an
        // hour later, at 01:30 UTC.
        const HistoryReading autumn = kept(historyPath()).front();
        QCOMPARE(autumn.level, 15.5);
        // 02:30 at +02:00.
        QCOMPARE(autumn.takenAt,
                 QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toMSecsSinceEpoch());
        capture->close();
    }

    void gaugeReadingsAreKeptOnceEach() {
        MainWindow& main = mainWithCurve();
        m_app->application().installationValues().store({20.0, 8.0});
        child<QAction>(main, "mnuTideGaugeValeport780").trigger();
        auto* capture = m_app->windows().find<GaugeCaptureWindow>();
        QTest::mouseClick(&child<QPushButton>(*capture, "Command1"), Qt::LeftButton);
        child<QCheckBox>(*capture, "followGaugeCheck").setChecked(true);
        // Hands over one line with its line ending, then fires the capture timer so that the line
        // is taken without waiting for the interval.
        const auto receive = [&](const QString& line) {
            m_app->serialPorts.last()->receive(line + QStringLiteral("\r\n"));
            QMetaObject::invokeMethod(&child<QTimer>(*capture, "captureTimer"), "timeout");
        };
        // The gauge's own time is the time taken; "Follow the gauge" passes the level on to the
        // main window without keeping it twice, "Use this level" keeps it as an answer.
        receive(QStringLiteral("ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152"));
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(1), 60'000);
        QTest::mouseClick(&child<QPushButton>(*capture, "useLevelButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(2), 60'000);
        // An off-curve level keeps no volume.
        receive(QStringLiteral("P(dBar)= 4.001\tD(m)= 30.000"));
        QTRY_COMPARE_WITH_TIMEOUT(kept(historyPath()).size(), std::size_t(3), 60'000);

        const std::vector<HistoryReading> readings = kept(historyPath());
        const auto byLevel = [&](double level) {
            for (const HistoryReading& reading : readings) {
                if (std::abs(reading.level - level) < 1e-9) {
                    return reading;
                }
            }
            return HistoryReading{};
        };
        // The gauge line and the button each keep 20 - 8 + 3.152 = 15.152, both with the gauge as
        // source. A third one would mean that following the gauge had kept the level again. The
        // tolerance allows for the rounding of the sum.
        QCOMPARE(std::count_if(readings.begin(), readings.end(),
                               [](const HistoryReading& reading) {
                                   return reading.source == ReadingSource::Gauge &&
                                          std::abs(reading.level - 15.152) < 1e-9;
                               }),
                 2);
        const HistoryReading first = readings.front();
        QCOMPARE(first.source, ReadingSource::Gauge);
        QCOMPARE(first.takenAt, QDateTime(QDate(2026, 12, 22), QTime(7, 30)).toMSecsSinceEpoch());
        // From the curve: (15.152 - 10) / 10 × 1000 = 515.2.
        QCOMPARE(first.volume, std::optional<double>(515.2));
        const HistoryReading offCurve = byLevel(42.0);
        QCOMPARE(offCurve.volume, std::nullopt);
        QCOMPARE(offCurve.percentFull, std::nullopt);
        QCOMPARE(offCurve.takenAt, offCurve.arrivedAt);
        capture->close();
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::HistoryRecordingTest)
#include "HistoryRecordingTest.moc"
