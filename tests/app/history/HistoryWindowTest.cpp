/*
 * Fills a history store with a month of made-up readings, opens the History window with its
 * shortcut and checks what the window makes of them. The readings follow a simple formula, so
 * expected cells, chart ends and counts can be worked out by hand. init writes the store before
 * any window exists, and each test then waits for the status line to name the reservoir before it
 * reads the chart or the table, because the readings load in the background. The tests cover the
 * chart, the daily table, the daily hour, the CSV export and readings added from outside.
 */
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>
#include <algorithm>

#include "HistoryTestSupport.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;
using tavmeli::testing::localMs;
using tavmeli::testing::readingAt;

namespace tavmeli {
namespace {

// A month of readings every ten minutes, May 2026 (no change of the clocks), level rising by 0.1
// a day; no readings on May 10th from 08:00 to 13:50 (a gap of six hours); a spike of 40 on
// May 20th at 12:00.
std::vector<HistoryReading> aMonth() {
    // Thirty days of 144 readings make 4320, less the 36 of the gap: 4284. Changing the step, the
    // gap or the slope changes the figures expected in the tests below.
    std::vector<HistoryReading> readings;
    for (int day = 1; day <= 30; ++day) {
        for (int minute = 0; minute < 24 * 60; minute += 10) {
            if (day == 10 && minute >= 8 * 60 && minute < 14 * 60) {
                continue;
            }
            const bool spike = day == 20 && minute == 12 * 60;
            // The minute term carries the level on smoothly through the day, so it meets the next
            // day's start without a jump. The highest ordinary level is just under 18, which
            // leaves the spike as the only source of 40.
            const double level = spike ? 40.0 : 15.0 + (day - 1) * 0.1 + minute / 1440.0 * 0.1;
            readings.push_back(readingAt("Lake", localMs(5, day, minute / 60, minute % 60), level));
        }
    }
    return readings;
}

// A file that cannot be read gives no lines, so the check of the line count fails. Skipping empty
// parts drops the piece after the last line break, which would otherwise count as a line.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<testing::TestApp> m_app;
    // The number of Lake readings that init stored; Pond's reading is not in it, as the window
    // shows one reservoir at a time.
    std::size_t m_count = 0;

    // Ctrl+H in the main window, then the period "All" chosen by its first letter.
    QMainWindow& openHistory() {
        MainWindow& main = m_app->windows().show<MainWindow>();
        main.activateWindow();
        // QVERIFY leaves its function with a plain return, which this one cannot do because it
        // returns a reference. The lambda takes that return; after a failure the code goes on with
        // the failure recorded.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&main)); }();
        QTest::keyClick(&main, Qt::Key_H, Qt::ControlModifier);
        auto* window = testing::topLevel<QMainWindow>("historyWindow");
        if (window == nullptr) {
            // There is no window to return a reference to, so the run ends here.
            qFatal("Ctrl+H opened no History window");
        }
        auto& period = child<QComboBox>(*window, "periodCombo");
        period.setFocus();
        QTest::keyClicks(&period, QStringLiteral("A"));
        return *window;
    }

    static QString status(const QWidget& window) {
        return child<QLabel>(window, "historyStatus").text();
    }

    // A line broken by gaps is drawn as several series that share one name. They are returned in
    // the order the chart holds them, which the gap test takes to be the order of time.
    static std::vector<QLineSeries*> pieces(const QWidget& window, const QString& name) {
        std::vector<QLineSeries*> found;
        for (QAbstractSeries* series :
             child<QChartView>(window, "historyChart").chart()->series()) {
            if (series->name() == name) {
                found.push_back(qobject_cast<QLineSeries*>(series));
            }
        }
        return found;
    }

  private Q_SLOTS:
    void init() {
        m_app = std::make_unique<testing::TestApp>();
        auto store =
            testing::openSqliteHistory(m_app->pathInFolder(QStringLiteral("history.sqlite")));
        const std::vector<HistoryReading> month = aMonth();
        m_count = month.size();
        QVERIFY(store->append(month).ok);
        // A second reservoir gives the window something to choose between; the chart test expects
        // the reservoir box to be enabled. Its volume and status come from readingAt like the
        // others.
        const HistoryReading pond = readingAt("Pond", localMs(5, 3, 7, 0), 2.0);
        QVERIFY(store->append(std::span(&pond, 1)).ok);
    }
    void cleanup() { m_app.reset(); }

    void chartBreaksAtTheGapAndKeepsTheSpike() {
        QMainWindow& window = openHistory();
        QVERIFY(window.windowTitle().contains(QStringLiteral("History")));
        const QString expected = QStringLiteral("%1 readings of Lake").arg(m_count);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), expected, 60'000);
        QVERIFY(child<QComboBox>(window, "reservoirCombo").isEnabled());

        for (const char* name : {"Level", "Stored volume"}) {
            const std::vector<QLineSeries*> line = pieces(window, QString::fromLatin1(name));
            // One gap makes two pieces, for the volume as for the level. The spike must not break
            // the line, or there would be more.
            QCOMPARE(line.size(), std::size_t(2));
            // The first piece ends before the gap, the second begins after it.
            QCOMPARE(line[0]->points().back().x(), double(localMs(5, 10, 7, 50)));
            QCOMPARE(line[1]->points().front().x(), double(localMs(5, 10, 14, 0)));
            QVERIFY(line[1]->count() < static_cast<int>(m_count));
        }
        // Looks through both pieces for the highest point. The spike is a single reading among
        // thousands, so it would be the first thing lost if the chart left out points without
        // regard to their height.
        double highest = 0.0;
        for (const QLineSeries* piece : pieces(window, QStringLiteral("Level"))) {
            for (const QPointF& point : piece->points()) {
                highest = std::max(highest, point.y());
            }
        }
        QCOMPARE(highest, 40.0);
    }

    void dailyTableAndTheDaysReadings() {
        QMainWindow& window = openHistory();
        QTRY_VERIFY_WITH_TIMEOUT(status(window).endsWith(QStringLiteral("of Lake")), 60'000);
        auto& table = child<QTableView>(window, "dailyTable");
        // May 10th keeps its row, since it has readings on both sides of the gap.
        QCOMPARE(table.model()->rowCount(), 30);
        // Rows count from May 1st, so row 14 is May 15th. Its lowest level is the one at midnight,
        // 16.4, and its highest that of 23:50, 16.4 + 1430/1440 × 0.1 = 16.499. The last cell is
        // the change of volume in a day, 0.1 × 100 = 10.
        const int row = 14;
        const auto cell = [&](int column) {
            return table.model()->index(row, column).data().toString();
        };
        const QString decimal = QString::fromStdString(m_app->locale.format.decimalSeparator);
        const auto local = [&](const char* number) {
            return QString::fromLatin1(number).replace(QLatin1Char('.'), decimal);
        };
        QCOMPARE(cell(0), QStringLiteral("2026-05-15"));
        // 07:00 is a reading: 15 + 14 × 0.1 + 7/24 × 0.1.
        QCOMPARE(cell(1), local("16.429"));
        QCOMPARE(cell(2), local("1642.917"));
        QCOMPARE(cell(3), local("16.400"));
        QCOMPARE(cell(4), local("16.499"));
        QCOMPARE(cell(5), local("10.000"));

        table.setFocus();
        const QRect place = table.visualRect(table.model()->index(row, 0));
        // The click makes the row current, and Return then opens the readings of that day. The
        // dialog is looked up again at each retry until it appears.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, place.center());
        QTest::keyClick(&table, Qt::Key_Return);
        QDialog* day = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((day = testing::topLevel<QDialog>("dayReadingsDialog")) != nullptr,
                                 60'000);
        auto& readings = child<QTableWidget>(*day, "dayReadingsTable");
        // A full day has 24 × 6 = 144 readings, and 07:00 is row 7 × 6 = 42.
        QCOMPARE(readings.rowCount(), 144);
        QCOMPARE(readings.item(42, 0)->text(), QStringLiteral("2026-05-15 07:00:00"));
        QCOMPARE(readings.item(42, 1)->text(), local("16.429"));
        QCOMPARE(readings.item(42, 4)->text(), QStringLiteral("recorder"));
        day->close();
    }

    // The daily hour typed in the window takes the daily values there, and is kept.
    void theDailyHourIsSetInTheWindowAndKept() {
        QMainWindow& window = openHistory();
        QTRY_VERIFY_WITH_TIMEOUT(status(window).endsWith(QStringLiteral("of Lake")), 60'000);
        auto& hour = child<QTimeEdit>(window, "dailyHourEdit");
        QCOMPARE(hour.time(), QTime(7, 0));
        hour.setFocus();
        // With the hour section selected, the typed digits replace the hour and leave the minutes
        // at 00.
        hour.setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(&hour, QStringLiteral("19"));
        auto& table = child<QTableView>(window, "dailyTable");
        const QString decimal = QString::fromStdString(m_app->locale.format.decimalSeparator);
        // May 15th at 19:00: 15 + 14 × 0.1 + 19/24 × 0.1.
        const QString expected = QStringLiteral("16.479").replace(QLatin1Char('.'), decimal);
        // The table is worked out again after the hour changes, so the cell is polled until it
        // shows the new value. The setting is then read while the window is still open.
        QTRY_COMPARE_WITH_TIMEOUT(table.model()->index(14, 1).data().toString(), expected, 60'000);
        const QSettings kept(m_app->pathInFolder(QStringLiteral("history-window.ini")),
                             QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("Daily/Hour")).toString(), QStringLiteral("19:00"));
    }

    void exportWritesThePeriodShown() {
        QMainWindow& window = openHistory();
        QTRY_VERIFY_WITH_TIMEOUT(status(window).endsWith(QStringLiteral("of Lake")), 60'000);
        const QString path = m_app->pathInFolder(QStringLiteral("lake-history.csv"));
        // The answer for the file dialog has to be in place before the export action asks for it.
        m_app->fileDialogs.choose(path);
        child<QAction>(window, "historyExportCsv").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(status(window).startsWith(QStringLiteral("Written to")), 60'000);
        const QStringList lines = fileLines(path);
        // One line for each reading of Lake plus the header; Pond's reading must not be among
        // them.
        QCOMPARE(lines.size(), static_cast<qsizetype>(m_count + 1));
        QCOMPARE(lines[0],
                 QStringLiteral("time,reservoir,level,volume,percent_full,source,status,quality"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("2026-05-01T00:00:00")), qPrintable(lines[1]));
        // The numbers have a decimal point whatever the locale, unlike the cells of the table. The
        // empty field between the commas is percent_full, which readingAt leaves unset.
        QVERIFY2(lines[1].endsWith(QStringLiteral(",Lake,15.000,1500.000,,recorder,0000,good")),
                 qPrintable(lines[1]));
    }

    void readingsAnotherWriterAddsAppear() {
        QMainWindow& window = openHistory();
        QTRY_VERIFY_WITH_TIMEOUT(status(window).endsWith(QStringLiteral("of Lake")), 60'000);
        // A second store on the same file plays the other writer while the window is open. Nothing
        // here tells the window about it, so it has to find the new reading by itself.
        auto store =
            testing::openSqliteHistory(m_app->pathInFolder(QStringLiteral("history.sqlite")));
        const HistoryReading later = readingAt("Lake", localMs(5, 31, 0, 0), 18.5);
        QVERIFY(store->append(std::span(&later, 1)).ok);
        const QString expected = QStringLiteral("%1 readings of Lake").arg(m_count + 1);
        QTRY_COMPARE_WITH_TIMEOUT(status(window), expected, 60'000);
        // Midnight of May 31st belongs to a day that had no readings, so the table grows from 30
        // rows to 31.
        QCOMPARE(child<QTableView>(window, "dailyTable").model()->rowCount(), 31);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::HistoryWindowTest)
#include "HistoryWindowTest.moc"
