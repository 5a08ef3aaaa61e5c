// tavmeli-cli import writes byte for byte what the three import pages and Save Data write from the
// same report and column ends under a "." regional setting, whatever decimal sign the report uses.
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "../app/WaitForWork.h"
#include "CliRun.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "import/ImportPages.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

class CliImportWindowTest : public QObject {
    Q_OBJECT
  private:
    // The project file that New, the three pages and Save Data write from the report.
    static QByteArray importedByTheWindows(const QString& report, ColumnEnds columns) {
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        QFile settings(app.pathInFolder(QStringLiteral("settings.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write(QByteArray::fromStdString(formatSettings(columns, {})));
        settings.close();
        MainWindow& main = app.windows().show<MainWindow>();
        const QString project = app.pathInFolder(QStringLiteral("windows.acv"));
        app.fileDialogs.choose(project);
        child<QAction>(main, "mnuFileNew").trigger();
        importThroughPages(app, main, report);
        if (!app.messages.shown.empty()) {
            return "message: " + app.messages.texts().join(QLatin1Char('|')).toUtf8();
        }
        child<QAction>(main, "mnuFileSave").trigger();
        testing::waitForWork(app);
        QFile written(project);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("not written");
    }

  private Q_SLOTS:
    void importWritesWhatTheWindowsWrite_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("end1");
        QTest::addColumn<int>("end2");
        QTest::newRow("example") << QByteArray::fromStdString(testing::fileText(
                                        TAVMELI_EXAMPLES "/reservoir_volume_report.txt"))
                                 << 15 << 29;
        // CR, LF and CR LF line ends, a fill volume where the cut is empty, a tab, blanks around
        // the lines, a last line without its end.
        QTest::newRow("mixed lines") << QByteArray(
                                            "Depth report\r\n"
                                            "  0.00  > 0.50          8653.12          0.00\r"
                                            "  0.50  > 1.00                           12.5\n"
                                            "\t1.00  > 1.50         13490.62          0.00  \r\n"
                                            "no data here\r\n"
                                            "  1.50  > 2.00         16078.12          0.00")
                                     << 15 << 29;
        QTest::newRow("narrow columns") << QByteArray("1 > 2 3 4\r\n2 > 3 5 6\r\n") << 5 << 8;
        // The report decides its own decimal sign: decimal commas, grouping in a "." report.
        QTest::newRow("decimal comma") << QByteArray(
                                              "Tiefe von - bis     Abtrag\r\n"
                                              "  0,00  > 0,50          8653,12          0,00\r\n"
                                              "  0,50  > 1,00         11015,62          0,00\r\n"
                                              "  1,00  > 1,50   1.013.490,62          0,00\r\n")
                                       << 15 << 29;
        QTest::newRow("grouping") << QByteArray(
                                         "  0.00  > 0.50          8,653.12          0.00\r\n"
                                         "  0.50  > 1.00         11,015.62          0.00\r\n")
                                  << 15 << 29;
        // Large enough for the command line to cut it in several pieces side by side, with
        // headings, blank lines and every kind of line end among the data lines.
        QByteArray large = "\xEF\xBB\xBF";
        for (int i = 0; i < 12'000; ++i) {
            if (i % 500 == 0) {
                large += "\r\n   Depth from - to          Cut Volume    Fill Volume\r\n\r\n";
            }
            large += QByteArray("  ") + QByteArray::number(i * 0.25, 'f', 2).leftJustified(9) +
                     "> " + QByteArray::number(i * 0.25 + 0.25, 'f', 2).leftJustified(9) +
                     QByteArray::number(10.05 + (i % 13) * 0.35, 'f', 2).rightJustified(14) +
                     QByteArray::number(0.0, 'f', 2).rightJustified(14) +
                     (i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r"));
        }
        QTest::newRow("several pieces") << large << 20 << 34;
    }
    void importWritesWhatTheWindowsWrite() {
        QFETCH(QByteArray, report);
        QFETCH(int, end1);
        QFETCH(int, end2);
        const testing::ScratchFolder scratch;
        const std::string reportPath = (scratch / "report.txt").string();
        testing::writeFile(reportPath, report.toStdString());
        const QByteArray windows = importedByTheWindows(
            QString::fromStdString(reportPath),
            {static_cast<std::int16_t>(end1), static_cast<std::int16_t>(end2)});
        const std::string cliPath = (scratch / "cli.acv").string();
        const testing::CliRun run =
            testing::runCli({"import", reportPath, "-o", cliPath, "--columns",
                             std::to_string(end1) + "," + std::to_string(end2)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QByteArray::fromStdString(testing::fileText(cliPath)), windows);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CliImportWindowTest)
#include "CliImportWindowTest.moc"
