// Reports through the whole wizard in either regional setting: a report decides its own decimal
// sign, and a refused report leaves the main window's curve exactly as it was.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "../ImportSteps.h"
#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

using Rows = QList<QPair<QString, QString>>;

Rows rowsOf(MainWindow& window) {
    const QTableView& table = child<QTableView>(window, "GridFraTESCalc");
    Rows rows;
    for (int r = 0; r < testing::rowCount(table); ++r) {
        rows.append({testing::cellText(table, r, 0), testing::cellText(table, r, 1)});
    }
    return rows;
}

// A Latin-1 report with a byte order mark, headings above 127, and a data line of choice on line 6.
std::string report(const std::string& sixthLine) {
    return "\xEF\xBB\xBF Volumenbericht \xDC"
           "ber H\xF6hen\r\n"
           "\r\n"
           "  Tiefe (m)          Abtrag (m\xB3)\r\n"
           "  1.00 > 1.50        100.5\r\n"
           "  1.50 > 2.00        200.5\r\n" +
           sixthLine + "\r\n  Total\r\n";
}

}  // namespace

class ImportNumbersTest : public QObject {
    Q_OBJECT
  private:
    // Runs the import through its three pages, the column ends at 14 and 30.
    static void importReport(testing::TestApp& app, MainWindow& main, const std::string& text) {
        writeSettings(app, 14, 30);
        child<QAction>(main, "mnuDownloadTerramodel").trigger();
        loadReport(app, text);
        click(*app.windows().find<ColumnEndsPage>(), "cmdNext");
        testing::waitForWork(app);
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        testing::waitForWork(app);
    }

    static void openCurve(testing::TestApp& app, MainWindow& main, const QByteArray& bytes) {
        const QString path = app.pathInFolder(QStringLiteral("before.acv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        app.fileDialogs.choose(path);
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
    }

    static QString ask(MainWindow& main, const QString& level) {
        child<QLineEdit>(main, "txtElevUser").setText(level);
        QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
        return child<QLineEdit>(main, "txtVolume").text();
    }

    static QByteArray savedAs(testing::TestApp& app, MainWindow& main, const QString& name) {
        const QString path = app.pathInFolder(name);
        app.fileDialogs.choose(path);
        child<QAction>(main, "mnuFileSaveAs").trigger();
        testing::waitForWork(app);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

  private Q_SLOTS:
    // A report written with "." imports the same in both regional settings, and so does the same
    // report written with ",".
    void aReportImportsWithItsOwnDecimalSign_data() {
        QTest::addColumn<bool>("commaUser");
        QTest::addColumn<bool>("commaReport");
        QTest::newRow("C, point report") << false << false;
        QTest::newRow("C, comma report") << false << true;
        QTest::newRow("de, point report") << true << false;
        QTest::newRow("de, comma report") << true << true;
    }
    void aReportImportsWithItsOwnDecimalSign() {
        QFETCH(bool, commaUser);
        QFETCH(bool, commaReport);
        testing::TestApp app;
        const NumberSeparators userFormat =
            commaUser ? NumberSeparators::comma() : NumberSeparators::point();
        app.locale.format = userFormat;
        MainWindow& main = app.windows().show<MainWindow>();
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        std::string text = report("  2.00 > 2.50        1,000.5");
        if (commaReport) {
            for (char& c : text) {
                c = c == '.' ? ',' : c == ',' ? '.' : c;
            }
        }
        importReport(app, main, text);
        QVERIFY2(app.messages.shown.empty(), qPrintable(app.messages.texts().join('|')));
        const QString d = QString::fromStdString(userFormat.decimalSeparator);
        QCOMPARE(rowsOf(main), (Rows{{"1" + d + "00", "0" + d + "0"},
                                     {"1" + d + "50", "100" + d + "5"},
                                     {"2" + d + "00", "301" + d + "0"},
                                     {"2" + d + "50", "1301" + d + "5"}}));
        QCOMPARE(ask(main, "1" + d + "75"), "200" + d + "750");
    }

    // A report whose numbers do not read with its decimal sign is refused at page 3's Next with
    // the text and its report line; the main window keeps its curve, answers and saved bytes.
    void aRefusedImportChangesNothing_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("where");
        QTest::newRow("decimal comma slip")
            << QByteArray("  2.00 > 2.50        2500,500") << R"(Line 6 of the report: "2500,500")";
        QTest::newRow("bad grouping")
            << QByteArray("  2.00 > 2.50        25,00") << R"(Line 6 of the report: "25,00")";
        QTest::newRow("not a number") << QByteArray("  2.00 > 2.50        lots")
                                      << R"(Line 6 of the report: "lots" is not a number.)";
        QTest::newRow("too large") << QByteArray("  2.00 > 2.50        1e999")
                                   << R"(Line 6 of the report: "1e999" is too large a number.)";
        QTest::newRow("depth") << QByteArray("  2,00 > 2.50        1.5")
                               << R"(Line 6 of the report: "2,00")";
    }
    void aRefusedImportChangesNothing() {
        QFETCH(QByteArray, line);
        QFETCH(QString, where);
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        const QByteArray curve = "10,0,\r\n20,100.5,\r\n30,300,\r\n";
        openCurve(app, main, curve);
        const Rows before = rowsOf(main);
        QCOMPARE(ask(main, "25"), QStringLiteral("200.250"));

        importReport(app, main, report(line.toStdString()));
        QCOMPARE(app.messages.texts(), QStringList{"No valid data in Grid!"});
        const QString informative = app.messages.shown[0].informativeText;
        QVERIFY2(informative.startsWith(where), qPrintable(informative));
        QCOMPARE(rowsOf(main), before);
        QCOMPARE(ask(main, "25"), QStringLiteral("200.250"));
        QCOMPARE(savedAs(app, main, "after.acv"), curve);
        // The pages stay for the operator to mend the report.
        QVERIFY(app.windows().find<DepthSlicesPage>()->isVisible());
    }

    // An edit on the View Content page that adds a line loses the report's line numbers: the
    // message then counts the page's lines.
    void anEditedTextCountsThePagesLines() {
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("new.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        writeSettings(app, 14, 30);
        child<QAction>(main, "mnuDownloadTerramodel").trigger();
        ColumnEndsPage& content = loadReport(app, report("  2.00 > 2.50        2500,500"));
        content.setReportText("  0.50 > 1.00        1.5\r\n" + content.reportText());
        click(content, "cmdNext");
        testing::waitForWork(app);
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        testing::waitForWork(app);
        QVERIFY(app.messages.shown.at(0).informativeText.startsWith(
            QStringLiteral(R"(Line 4 of the View Content text: "2500,500")")));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ImportNumbersTest)
#include "ImportNumbersTest.moc"
