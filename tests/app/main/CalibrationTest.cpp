/*
 * Drives the calibration panel with real clicks and key presses and checks where the marker goes,
 * what the buttons show and which offsets are stored. A test usually builds the main window with a
 * curve, opens the panel, moves bars or presses buttons, and then works out the expected place
 * from the chart's position and its plot rectangle, in twips. Bar positions are trial values: they
 * reach the settings only through Apply, and opening the panel sets the bars from the settings
 * again. The right and bottom bars run from 0 downwards, while their offsets are stored and shown
 * as positive numbers. The last test carries applied offsets through the settings file into a
 * second program.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>

#include "app/Composition.h"
#include "app/SettingsStore.h"
#include "app/main/CalibrationPanel.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "support/CurveFixture.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CalibrationMarker.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {

class CalibrationTest : public QObject {
    Q_OBJECT
  private:
    // The main window with a curve of volumes 0 to 1000 and elevations -20 to 0 shown.
    static const std::vector<CurveRow>& minusTwentyToZero() {
        // The rows are static because the function returns a reference that also serves as a
        // default argument; a local vector would be gone by the time it is used. Elevation comes
        // first in a row, volume second.
        static const std::vector<CurveRow> rows = {{"-20", "0"}, {"-10", "600"}, {"0", "1000"}};
        return rows;
    }
    // The order matters: the chart takes its scale from the curve's rows, so they are filled in
    // before setUpChart.
    static MainWindow& mainWithCurve(testing::TestApp& app,
                                     const std::vector<CurveRow>& rows = minusTwentyToZero()) {
        MainWindow& main = app.windows().show<MainWindow>();
        main.showWorkPanel();
        testing::fillCurve(app, main, rows);
        main.setUpChart(ChartScale::FromData);
        return main;
    }

    // Clicks the button as a user would, so it also serves to open the panel a second time after
    // Hide. The panel is looked up by name, and a reference from the first opening stays in use
    // afterwards.
    static CalibrationPanel& open(MainWindow& main) {
        QTest::mouseClick(&child<QPushButton>(main, "ComCalibrate"), Qt::LeftButton);
        return child<CalibrationPanel>(main, "FrameCalibrate");
    }

    static CalibrationMarker& markerOf(const MainWindow& main) {
        return child<CalibrationMarker>(main, "UserCtlCalib");
    }
    static QPushButton* button(const CalibrationPanel& panel, const char* name) {
        return &child<QPushButton>(panel, name);
    }
    static QScrollBar* bar(const CalibrationPanel& panel, const char* name) {
        return &child<QScrollBar>(panel, name);
    }
    static QLineEdit* edit(const CalibrationPanel& panel, const char* name) {
        return &child<QLineEdit>(panel, name);
    }

    // Clicks a bar's arrow: towards larger values (right, down) or smaller ones.
    enum class Arrow { Smaller, Larger };
    // Clicks the arrow itself so that the bar's own step size and limits apply. One click moves
    // these bars by 15, so 4 clicks towards Smaller take a bar from 0 to -60. The option is filled
    // by hand because QScrollBar keeps its own way of filling it protected.
    static void step(QScrollBar* bar, Arrow arrow, int times) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        // Styles read the direction from this state flag as well as from the orientation; without
        // it the arrow of a horizontal bar could be looked for in the wrong place.
        if (bar->orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        const QStyle::SubControl control =
            arrow == Arrow::Larger ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
        // The arrows stay put while the slider moves, so one point serves for the whole series of
        // clicks.
        const QPoint centre =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, centre);
        }
    }

    // The chart's place on the window together with the plot area inside it. The plot's x values
    // count from the chart's left edge but its y values count up from the bottom edge, so a height
    // y lies at chart.top + chart.height - y on the window.
    struct Frame {
        TwipsRect chart;
        PlotRectangle plot;
    };
    // Reads both parts at the time of the call, so take it after anything that may resize or
    // redraw the chart.
    static Frame frameOf(MainWindow& main) {
        return {geometryTwips(child<CurveChartView>(main, "ChartFraTESCalc")),
                child<CurveChartView>(main, "ChartFraTESCalc").plotRectangle()};
    }

  private Q_SLOTS:
    void firstOpening_allOffsetsZero_markerStaysAndGridButtonsKeepTheirNames() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        const Frame f = frameOf(main);
        QVERIFY(panel.isVisible() && markerOf(main).isVisible());
        QCOMPARE(geometryTwips(panel).left, f.chart.left + 1500);
        QCOMPARE(geometryTwips(panel).top, f.chart.top + 1500);
        // With every offset 0 no bar moves on opening, so the marker keeps its starting place 600
        // twips inside the chart's corner, which has nothing to do with the plot area, and the
        // buttons keep their names.
        QCOMPARE(markerOf(main).leftTwips(), f.chart.left + 600.0);
        QCOMPARE(markerOf(main).topTwips(), f.chart.top + 600.0);
        QCOMPARE(button(panel, "ComCalGridLeft")->text(), QStringLiteral("Grid Left"));
        QCOMPARE(button(panel, "ComCalGridRight")->text(), QStringLiteral("Grid Right"));
        QCOMPARE(button(panel, "ComCalGridTop")->text(), QStringLiteral("Grid Top"));
        QCOMPARE(button(panel, "ComCalGridBottom")->text(), QStringLiteral("Grid Bottom"));
        QCOMPARE(button(panel, "ComCalTestX")->text(), QStringLiteral("Text X"));
    }

    void firstOpening_gridLeft120_onlyTheLeftBarsHandlingRuns() {
        testing::TestApp app;
        // Only the left bar gets a value other than 0, so only its handling runs: the marker moves
        // across to the plot's left edge plus 120 and that button shows 120, while the marker's
        // height and the top button stay as they were.
        app.settings().calibration.gridLeft = 120;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        const Frame f = frameOf(main);
        QCOMPARE(bar(panel, "HScrollCalGridLeft")->value(), 120);
        QCOMPARE(markerOf(main).leftTwips(), f.chart.left + f.plot.minX + 120);
        QCOMPARE(markerOf(main).topTwips(), f.chart.top + 600.0);
        QCOMPARE(button(panel, "ComCalGridLeft")->text(), QStringLiteral("120"));
        QCOMPARE(button(panel, "ComCalGridTop")->text(), QStringLiteral("Grid Top"));
    }

    void outOfRangeOffsets_openAtTheBarsNearestEnd() {
        testing::TestApp app;
        // The bars' limits decide here: 3000 stops at 2100 and 4000 at 3000. The right offset -5
        // would be +5 on its bar, above the upper end 0, and the bottom offset 200 fits as -200.
        app.settings().calibration = {3000, -5, 4000, 200};
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        QCOMPARE(bar(panel, "HScrollCalGridLeft")->value(), 2100);
        QCOMPARE(bar(panel, "HScrollCalGridRight")->value(), 0);
        QCOMPARE(bar(panel, "VScrollCalGridTop")->value(), 3000);
        QCOMPARE(bar(panel, "VScrollCalGridBottom")->value(), -200);
        // Limiting happens on the bars alone; opening the panel must not rewrite the stored
        // offsets.
        QCOMPARE(app.settings().calibration, (CalibrationOffsets{3000, -5, 4000, 200}));
    }

    void rightBarFourSmallSteps_thenApplyStoresGridRight60() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        step(bar(panel, "HScrollCalGridRight"), Arrow::Smaller, 4);
        const Frame f = frameOf(main);
        QCOMPARE(bar(panel, "HScrollCalGridRight")->value(), -60);
        QCOMPARE(markerOf(main).leftTwips(), f.chart.left + f.plot.maxX - 60);
        QCOMPARE(button(panel, "ComCalGridRight")->text(), QStringLiteral("60"));
        // Moving a bar has already moved the marker and the button's number, yet the settings are
        // not marked as changed before Apply is pressed.
        QVERIFY(!app.settings().calibrationChanged);
        QTest::mouseClick(button(panel, "ComCalApply"), Qt::LeftButton);
        // The bar's -60 is stored with its sign turned, as 60, and Apply leaves the panel open.
        QCOMPARE(app.settings().calibration, (CalibrationOffsets{0, 60, 0, 0}));
        QVERIFY(app.settings().calibrationChanged);
        QVERIFY(panel.isVisible());
    }

    void reopeningWithoutApply_putsMovedBarsBack() {
        testing::TestApp app;
        app.settings().calibration = {30, 0, 0, 0};
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        // The left bar goes from the stored 30 by two steps to 60 and the bottom bar from 0 by
        // three steps to -45. Neither is applied, so the settings still hold 30 and 0.
        step(bar(panel, "HScrollCalGridLeft"), Arrow::Larger, 2);
        step(bar(panel, "VScrollCalGridBottom"), Arrow::Smaller, 3);
        QCOMPARE(bar(panel, "HScrollCalGridLeft")->value(), 60);
        QCOMPARE(bar(panel, "VScrollCalGridBottom")->value(), -45);
        QTest::mouseClick(button(panel, "ComCalHide"), Qt::LeftButton);
        QVERIFY(!panel.isVisible() && !markerOf(main).isVisible());
        QCOMPARE(button(panel, "ComCalGridBottom")->text(), QStringLiteral("45"));

        // The return value is not needed, since the panel is the same object as before.
        open(main);
        const Frame f = frameOf(main);
        QCOMPARE(bar(panel, "HScrollCalGridLeft")->value(), 30);
        QCOMPARE(bar(panel, "VScrollCalGridBottom")->value(), 0);
        QCOMPARE(markerOf(main).leftTwips(), f.chart.left + f.plot.minX + 30);
        // The bottom bar returns from -45 to 0, which is a change, so its handling runs and puts
        // the marker on the plot's lower edge. That is why the button reads 0 here, unlike a first
        // opening with offset 0, where it keeps its name.
        QCOMPARE(markerOf(main).topTwips(), f.chart.top + f.chart.height - f.plot.minY);
        QCOMPARE(button(panel, "ComCalGridLeft")->text(), QStringLiteral("30"));
        QCOMPARE(button(panel, "ComCalGridBottom")->text(), QStringLiteral("0"));
    }

    void graphPlotAndGridButtons_moveTheMarkerAndShowTheirNumbers() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        const Frame f = frameOf(main);
        // Formats with the program's own locale settings, so the expected text has the same
        // decimal sign as the button.
        const auto shortest = [&](double value) {
            return QString::fromStdString(formatShortest(value, app.locale.format));
        };
        QTest::mouseClick(button(panel, "ComCalGraphLeft"), Qt::LeftButton);
        QCOMPARE(markerOf(main).leftTwips(), double(f.chart.left));
        QCOMPARE(button(panel, "ComCalGraphLeft")->text(), QStringLiteral("5640"));
        QTest::mouseClick(button(panel, "ComCalGraphWidth"), Qt::LeftButton);
        // A width is no position: the button shows the number, and the marker stays at the left
        // edge where the click before put it.
        QCOMPARE(button(panel, "ComCalGraphWidth")->text(), shortest(f.chart.width));
        QCOMPARE(markerOf(main).leftTwips(), double(f.chart.left));
        QTest::mouseClick(button(panel, "ComCalPlotMaxY"), Qt::LeftButton);
        QCOMPARE(markerOf(main).topTwips(), f.chart.top + f.chart.height - f.plot.maxY);
        QCOMPARE(button(panel, "ComCalPlotMaxY")->text(), shortest(f.plot.maxY));
        QTest::mouseClick(button(panel, "ComPlotMaxX"), Qt::LeftButton);
        QCOMPARE(markerOf(main).leftTwips(), f.chart.left + f.plot.maxX);
        QTest::mouseClick(button(panel, "ComCalGridTop"), Qt::LeftButton);
        // The top bar is at 0, so Grid Top lands on the same height as Plot Max Y, and the button
        // shows the offset rather than the position.
        QCOMPARE(markerOf(main).topTwips(), f.chart.top + f.chart.height - f.plot.maxY);
        QCOMPARE(button(panel, "ComCalGridTop")->text(), QStringLiteral("0"));
    }

    void testX500_onA0To1000Curve_halfwayBetweenTheTrialEdges() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        // Eight steps make 120 and four make -60. Neither is applied, so the result shows that
        // Test X takes both edges from the bars.
        step(bar(panel, "HScrollCalGridLeft"), Arrow::Larger, 8);
        step(bar(panel, "HScrollCalGridRight"), Arrow::Smaller, 4);
        const double top = markerOf(main).topTwips();
        QTest::keyClicks(edit(panel, "TextCalTestX"), QStringLiteral("500"));
        QTest::mouseClick(button(panel, "ComCalTestX"), Qt::LeftButton);
        const Frame f = frameOf(main);
        const double left = f.chart.left + f.plot.minX + 120;
        const double right = f.chart.left + f.plot.maxX - 60;
        // Volume 500 is half of 0 to 1000 and so belongs midway between the two trial edges. The
        // small tolerance allows for rounding in the floating-point steps.
        QVERIFY(std::abs(markerOf(main).leftTwips() - (left + right) / 2) < 1e-9);
        QCOMPARE(markerOf(main).topTwips(), top);
    }

    void testY_withAnUnappliedTopBar_offsetFromStoredScaleFromBars() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        step(bar(panel, "VScrollCalGridTop"), Arrow::Larger, 10);
        QCOMPARE(bar(panel, "VScrollCalGridTop")->value(), 150);
        QTest::keyClicks(edit(panel, "TextCalTestY"), QStringLiteral("-5"));
        QTest::mouseClick(button(panel, "ComCalTestY"), Qt::LeftButton);
        const Frame f = frameOf(main);
        // The last row's elevation 0 sits at the plot's top plus the stored top offset, still 0,
        // while the scale uses the bar's 150. With a plot 4150 twips high, 4000 twips cover the 20
        // units, which is 200 a unit, and elevation -5 lies 1000 twips below the top.
        const double expected = f.chart.top + (f.chart.height - f.plot.maxY) + 0 +
                                (f.plot.maxY - f.plot.minY - 150) / 20 * 5;
        QVERIFY(std::abs(markerOf(main).topTwips() - expected) < 1e-9);
    }

    // With all offsets 0 the tests put the marker where the chart itself draws the value.
    void testsPutTheMarkerOnTheChartsOwnPoint_data() {
        QTest::addColumn<std::vector<CurveRow>>("rows");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("elevation");
        // The cases put the elevations below, above and across 0, and the last one starts its
        // volumes at 2000, so a formula that measures from 0 instead of from the first row fails.
        // There, volume 3000 is a quarter of the way from 2000 to 6000 and elevation 1.5 three
        // quarters of the way from -6 to 4.
        QTest::newRow("below zero")
            << std::vector<CurveRow>{{"-20", "0"}, {"-10", "600"}, {"-2", "1000"}} << "300"
            << "-12.5";
        QTest::newRow("above zero")
            << std::vector<CurveRow>{{"100.5", "0"}, {"112", "5000"}} << "1250"
            << "106.25";
        QTest::newRow("across zero, volumes from 2000")
            << std::vector<CurveRow>{{"-6", "2000"}, {"4", "6000"}} << "3000"
            << "1.5";
    }
    void testsPutTheMarkerOnTheChartsOwnPoint() {
        QFETCH(std::vector<CurveRow>, rows);
        QFETCH(QString, volume);
        QFETCH(QString, elevation);
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app, rows);
        main.resize(1200, 900);
        CalibrationPanel& panel = open(main);
        QTest::keyClicks(edit(panel, "TextCalTestX"),
                         QString::fromStdString(testing::localeText(app, volume.toStdString())));
        QTest::mouseClick(button(panel, "ComCalTestX"), Qt::LeftButton);
        QTest::keyClicks(edit(panel, "TextCalTestY"),
                         QString::fromStdString(testing::localeText(app, elevation.toStdString())));
        QTest::mouseClick(button(panel, "ComCalTestY"), Qt::LeftButton);
        QVERIFY(app.messages.shown.empty());
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        // The chart gives the point relative to itself, so its own position is added to compare it
        // with the marker's. Widgets sit on whole pixels, hence the tolerance of one pixel.
        const QPointF point =
            chart.pixelPositionOf(volume.toDouble(), elevation.toDouble()) + chart.pos();
        const QPoint marker = markerOf(main).pos();
        QVERIFY2(std::abs(marker.x() - point.x()) <= 1.0, "Test X on the drawn volume");
        QVERIFY2(std::abs(marker.y() - point.y()) <= 1.0, "Test Y on the drawn elevation");
    }

    void tests_askForAValueAndNeedACurveWithExtent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << false << "Enter a value";
        QTest::newRow("no number") << "12abc" << false << "Enter a value";
        // The text 5 is a good number here, so it gets past the first check and fails on the
        // curve: with one row the first and last values are equal and the range to divide by is 0.
        QTest::newRow("one-row curve")
            << "5" << true << "The curve's first and last rows give no scale to test with";
    }
    void tests_askForAValueAndNeedACurveWithExtent() {
        QFETCH(QString, text);
        QFETCH(bool, oneRow);
        QFETCH(QString, message);
        testing::TestApp app;
        MainWindow& main = oneRow ? mainWithCurve(app, {{"0", "0"}}) : mainWithCurve(app);
        CalibrationPanel& panel = open(main);
        const double left = markerOf(main).leftTwips();
        const double top = markerOf(main).topTwips();
        // Inside the loop the name button means the pair's second member and hides the helper
        // function; the list itself is built before that, so it still calls the helper.
        for (auto [box, button] :
             {std::pair{edit(panel, "TextCalTestX"), button(panel, "ComCalTestX")},
              std::pair{edit(panel, "TextCalTestY"), button(panel, "ComCalTestY")}}) {
            QTest::keyClicks(box, text);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // One message for each of the two tests, and neither moves the marker.
        QCOMPARE(app.messages.texts(), (QStringList{message, message}));
        QCOMPARE(app.messages.shown.front().icon, MessageIcon::None);
        QCOMPARE(markerOf(main).leftTwips(), left);
        QCOMPARE(markerOf(main).topTwips(), top);
    }

    void apply_doesNotMoveTheIndicatorBarsUntilTheNextDraw() {
        testing::TestApp app;
        MainWindow& main = mainWithCurve(app);
        testing::enterQueried(app, main, "-5", 800);
        QVERIFY(main.drawLevelIndicator());
        // The geometry is copied, so it can be compared after the bar is applied and again after
        // the next draw.
        const QRect before = child<QFrame>(main, "FrameGraphRTLy").geometry();
        CalibrationPanel& panel = open(main);
        step(bar(panel, "HScrollCalGridLeft"), Arrow::Larger, 10);
        QTest::mouseClick(button(panel, "ComCalApply"), Qt::LeftButton);
        QCOMPARE(child<QFrame>(main, "FrameGraphRTLy").geometry(), before);
        QVERIFY(main.drawLevelIndicator());
        // Ten steps store 150, and the new draw shifts the bar by that much turned into pixels,
        // which is 10 at 96 dots per inch.
        QCOMPARE(child<QFrame>(main, "FrameGraphRTLy").geometry().left(),
                 before.left() + toPixelsX(main, 150));
    }

    // Calibrate, Apply, Exit, start again: the offsets are back.
    void appliedOffsets_surviveExitAndRestart() {
        testing::TestApp app;
        app.application().start();
        SplashScreen& splash = app.windows().instance<SplashScreen>();
        QTest::mouseClick(&child<QFrame>(splash, "Frame1"), Qt::LeftButton);
        // Dereferencing the result relies on the click on the splash screen having opened the main
        // window.
        MainWindow& main = *app.windows().find<MainWindow>();
        main.showWorkPanel();
        testing::fillCurve(app, main, {{"-20", "0"}, {"0", "1000"}});
        main.setUpChart(ChartScale::FromData);
        CalibrationPanel& panel = open(main);
        // The four bars get different numbers of steps, 8, 4, 3 and 2, so the offsets 120, 60, 45
        // and 30 cannot be swapped unnoticed.
        step(bar(panel, "HScrollCalGridLeft"), Arrow::Larger, 8);
        step(bar(panel, "HScrollCalGridRight"), Arrow::Smaller, 4);
        step(bar(panel, "VScrollCalGridTop"), Arrow::Larger, 3);
        step(bar(panel, "VScrollCalGridBottom"), Arrow::Smaller, 2);
        QTest::mouseClick(button(panel, "ComCalApply"), Qt::LeftButton);
        child<QAction>(main, "mnuFileExit").trigger();
        // Exit leaves deletions waiting in the event queue; they are carried out here before the
        // end of the program is checked.
        testing::flushDeletes();
        QVERIFY(app.programEnded());
        QVERIFY(QFile::exists(app.pathInFolder(QStringLiteral("settings.ini"))));

        // The second program shares the services and the folder but builds its settings anew, so
        // the offsets can only come from the file.
        ProgramInfo program;
        program.folder = app.folder();
        Composition restartedProgram(
            Services{app.messages, app.pointer, app.locale, app.fileDialogs, program,
                     app.systemInfo, app.serialPorts},
            [] {});
        Application& restarted = restartedProgram.application();
        restarted.start();
        QCOMPARE(restarted.settings().calibration, (CalibrationOffsets{120, 60, 45, 30}));
        QVERIFY(!restarted.settings().calibrationChanged);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CalibrationTest)
#include "CalibrationTest.moc"
