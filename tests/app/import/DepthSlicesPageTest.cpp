// The depth slice page: the slices cut from the text and the curve they give the main window.
#include <QHeaderView>
#include <QtTest>

#include "../ImportSteps.h"
#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "numbers/NumberText.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/StorageCurveModel.h"
#include "units/Twips.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

// Takes a report through the column end page into the slice table and on to the main window's
// curve, checking what each step hands to the next. Next on the column end page cuts the text at
// the two column ends, and Next on the slice page adds the volumes up into the curve. Both steps
// finish some time after the click, so the tests call waitForWork before they look at a result.
// Refused input is covered at both steps, along with which pages stay open, hidden or closed
// afterwards.
class DepthSlicesPageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tableIsCutFromTheTextAsTheOperatorLeftIt() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, "ignored\r\n");
        // Replaces the loaded text, so a table cut from the file instead of the box would fail the
        // check below.
        content.setReportText(kWorkedLine + "\r\n");
        click(content, "cmdNext");
        testing::waitForWork(app);
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        QVERIFY(table.isVisible());
        QCOMPARE(table.windowTitle(), QStringLiteral("Dialog Caption"));
        const QTableView& grid = child<QTableView>(table, "GridData");
        // One slice gives two rows: the slice itself and a closing row that holds its end depth,
        // 101.0, as the last initial depth.
        QCOMPARE(rowsOf(grid), (std::vector<std::vector<std::string>>{
                                   {"Initial Depth", "End Depth", "Cut Volume", "Fill Volume"},
                                   {"100.0", "101.0", "2500.5", "0.0"},
                                   {"101.0", "", "", ""}}));
        // The headers over the columns, no row headers.
        QVERIFY(!grid.horizontalHeader()->isHidden());
        QVERIFY(grid.verticalHeader()->isHidden());
        const int dpi = grid.logicalDpiX();
        // The four columns share the grid's width less 480 twips, rounded half to even. At 96 dpi
        // a pixel is 15 twips, so a grid of 573 pixels has 8595; less 480 that is 8115, and a
        // quarter, 2028.75, becomes 2029.
        QCOMPARE(grid.columnWidth(3),
                 twipsToPixels(static_cast<int>(
                                   roundHalfEven((pixelsToTwips(grid.width(), dpi) - 480) / 4.0)),
                               dpi));
        // The fixed width holds at this resolution alone; at others the formula above is the whole
        // check.
        if (dpi == 96) {
            QCOMPARE(grid.columnWidth(0), twipsToPixels(2029, dpi));
        }
        // Back, move a column end, Next again: the table is cut anew.
        click(table, "cmdBack");
        // With the end at 22 instead of 27 the cut falls inside 2500.5: "2500" stays in the cut
        // volume and ".5" moves to the fill volume, with the blanks between it and 0.0 kept.
        columnBox(content, 2).setText(QStringLiteral("22"));
        click(content, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(testing::cellBytes(grid, 0, 2), std::string("2500"));
        QCOMPARE(testing::cellBytes(grid, 0, 3), std::string(".5      0.0"));
    }

    void tableRefusesColumnsItCannotCut_data() {
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("message");
        const QString order = QStringLiteral("Value cols NOK : Column 1 is bigger then Column 2 !");
        QTest::newRow("bigger") << 30 << 27 << order;
        QTest::newRow("equal") << 27 << 27 << order;
        // 4 is below 27, so the order of the columns is right and the refusal comes from the cut
        // itself, with the shorter message.
        QTest::newRow("no space") << 4 << 27 << QStringLiteral("Value cols NOK !");
    }
    void tableRefusesColumnsItCannotCut() {
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(QString, message);
        TestApp app;
        writeSettings(app, static_cast<std::int16_t>(c1), static_cast<std::int16_t>(c2));
        ColumnEndsPage& content = loadReport(app, kWorkedLine + "\r\n");
        click(content, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(app.messages.texts(), QStringList{message});
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        // The page opens even when the cut is refused, with an empty table, and no slices are
        // stored.
        QVERIFY(table.isVisible());
        QCOMPARE(testing::rowCount(child<QTableView>(table, "GridData")), 0);
        QVERIFY(app.depthSlices().empty());
    }

    void tableCancelUnloadsAllThreePages() {
        TestApp app;
        writeSettings(app, 15, 27);
        ColumnEndsPage& content = loadReport(app, kWorkedLine + "\r\n");
        // The change from 15 to 16 is what makes Cancel ask the save question, a single time
        // although three pages close.
        columnBox(content, 1).setText(QStringLiteral("16"));
        click(content, "cmdNext");
        testing::waitForWork(app);
        app.messages.answers = {MessageAnswer::No};
        click(*app.windows().find<DepthSlicesPage>(), "cmdCancel");
        QCOMPARE(app.messages.texts(), QStringList{kSaveQuestion});
        QVERIFY(!app.windows().isOpen<DepthSlicesPage>());
        QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
        QVERIFY(!app.windows().isOpen<ReportFilePage>());
        // Cancel closes the pages but leaves the slices in the application: the one slice and its
        // closing depth.
        QCOMPARE(app.depthSlices().size(), std::size_t{2});
    }

    void nextWritesTheCurveIntoTheMainWindow() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        const QTableView& curve = child<QTableView>(main, "GridFraTESCalc");
        StorageCurve shown;
        // Seven points, more than the four the import gives, so rows left over from the old curve
        // would show up in the comparison.
        shown.append("", "");
        for (int r = 0; r < 6; ++r) {
            shown.append("9", "9");
        }
        app.curveModel().replaceCurve(std::move(shown));
        // Disabled by hand so that the check at the end shows the import enabling it.
        child<QPushButton>(main, "cmdGetVolume").setEnabled(false);
        // An import cancelled earlier must not disturb the one started next.
        click(testing::openImport(app), "cmdCancel");
        child<QAction>(main, "mnuDownloadTerramodel").trigger();
        // The first and last lines have no ">" and give no slice. The second slice has a cut
        // volume of 0.00, which counts, so its fill of 512.3 is not added. The third has nothing
        // up to column 27, so its fill of 50 is taken instead.
        ColumnEndsPage& content = loadReport(app,
                                             "Report\r\n"
                                             "1.0  > 2.0        100.24\r\n"
                                             "2.0  > 3.0        0.00        512.3\r\n"
                                             "3.0  > 4.0                    50\r\n"
                                             "Total   650.54\r\n");
        click(content, "cmdNext");
        testing::waitForWork(app);
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        testing::waitForWork(app);
        QVERIFY(app.messages.shown.empty());
        // Each depth shows the volume of the slices before it, to one decimal: 0, then 100.24 as
        // 100.2, the same again after the zero cut, then 150.24 as 150.2.
        QCOMPARE(rowsOf(curve),
                 (std::vector<std::vector<std::string>>{{"Water Depth", "Cummulative Volume"},
                                                        {"1.0", "0.0"},
                                                        {"2.0", "100.2"},
                                                        {"3.0", "100.2"},
                                                        {"4.0", "150.2"}}));
        const std::optional<CurveEnds>& ends =
            child<CurveChartView>(main, "ChartFraTESCalc").curveEnds();
        QVERIFY(ends);
        QCOMPARE(ends->last.volume, std::string("150.2"));
        QCOMPARE(ends->first.elevation, std::string("1.0"));
        QVERIFY(main.isWorkPanelShown());
        QVERIFY(child<QPushButton>(main, "cmdGetVolume").isEnabled());
        QVERIFY(child<QLineEdit>(main, "txtElevUser").isEnabled());
        QVERIFY(child<QLineEdit>(main, "txtVolume").isEnabled());
        // Unlike Cancel, Next hides the three pages and keeps them loaded, so find still returns
        // each of them. The casts give the list one pointer type.
        for (QWidget* page : {static_cast<QWidget*>(app.windows().find<DepthSlicesPage>()),
                              static_cast<QWidget*>(app.windows().find<ColumnEndsPage>()),
                              static_cast<QWidget*>(app.windows().find<ReportFilePage>())}) {
            QVERIFY(page && !page->isVisible());
        }
    }

    void aCommaLocaleWritesItsOwnDecimalSign() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::comma();
        MainWindow& main = app.windows().show<MainWindow>();
        ColumnEndsPage& content = loadReport(app,
                                             "1,0  > 2,0        100,24\r\n"
                                             "2,0  > 3,0        200,5\r\n");
        click(content, "cmdNext");
        testing::waitForWork(app);
        click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
        testing::waitForWork(app);
        QVERIFY(app.messages.shown.empty());
        const QTableView& curve = child<QTableView>(main, "GridFraTESCalc");
        QCOMPARE(testing::cellBytes(curve, 1, 1), std::string("100,2"));
        // 100,24 + 200,5 is 300,74, shown as 300,7. The row numbers here leave out the headers, so
        // row 2 is the last depth.
        QCOMPARE(testing::cellBytes(curve, 2, 1), std::string("300,7"));
    }

    void nextWithoutValidDataReportsAndKeepsThePages() {
        TestApp app;
        writeSettings(app, 15, 27);
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        const QTableView& curve = child<QTableView>(main, "GridFraTESCalc");
        StorageCurve shown;
        shown.append("", "");
        shown.append("5", "50");
        // The curve goes into the model alone and the chart is given nothing, which is why the
        // chart is expected to have no ends after the refused Next.
        app.curveModel().replaceCurve(std::move(shown));
        const auto earlier = rowsOf(curve);
        // The first slice is good and the second is not, so a curve written row by row would
        // already have changed the main grid before "abc" was reached.
        ColumnEndsPage& content = loadReport(app,
                                             "1.0  > 2.0        100\r\n"
                                             "2.0  > 3.0        abc\r\n");
        click(content, "cmdNext");
        testing::waitForWork(app);
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        click(table, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("No valid data in Grid!")});
        // Both pages stay in view, so the operator can correct the text or the column ends and try
        // again.
        QVERIFY(table.isVisible());
        QVERIFY(content.isVisible());
        // The main grid keeps the curve its chart still shows.
        QCOMPARE(rowsOf(curve), earlier);
        QVERIFY(!child<CurveChartView>(main, "ChartFraTESCalc").curveEnds());
    }
};

}  // namespace tavmeli

// Gives this file a main of its own, so it is built as a separate program and cannot be linked
// with another test that has one.
QTEST_MAIN(tavmeli::DepthSlicesPageTest)
#include "DepthSlicesPageTest.moc"
