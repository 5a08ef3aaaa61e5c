/*
 * Checks the two thin bars that lead from the chart's axes to the queried point, a horizontal one
 * at the level and a vertical one at the volume. Most tests go through queried(), which fills the
 * curve, scales the chart and enters a level with its volume, and then call drawLevelIndicator()
 * and read the bars' geometry. The expected place is worked out in two independent ways: in twips
 * from the plot rectangle and the calibration offsets, and in pixels from the chart's own mapping.
 * The remaining tests cover resizing, a curve without extent and the stacking order.
 */
#include <QtTest>

#include "app/main/MainWindow.h"
#include "support/CurveFixture.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

using tavmeli::testing::child;

namespace tavmeli {

class LevelIndicatorTest : public QObject {
    Q_OBJECT
  private:
    // The main window with the curve opened and the level queried.
    static MainWindow& queried(testing::TestApp& app, const std::vector<CurveRow>& rows,
                               const std::string& level, double volume) {
        // The rows go in before the chart is set up because its scale is taken from the data. The
        // volume is entered as given and not worked out here, so the caller must pass the one that
        // belongs to the level.
        MainWindow& main = app.windows().show<MainWindow>();
        main.showWorkPanel();
        testing::fillCurve(app, main, rows);
        main.setUpChart(ChartScale::FromData);
        testing::enterQueried(app, main, level, volume);
        return main;
    }

  private Q_SLOTS:
    // The grid spans exactly the data, levels -20 to 0 and volumes 0 to 1000. Level -5 is halfway
    // between 600 and 1000, so its volume is 800: 800 / 1000 = 0.8 along, and 5 of 20 levels below
    // the top = 0.25 down.
    void workedExample_barsOnThePlotGridInTwips_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("along");  // share of the grid's width
        QTest::addColumn<double>("down");   // share of the grid's height below its top
        QTest::addColumn<QString>("display");
        QTest::newRow("-5") << "-5" << 800.0 << 0.8 << 0.25 << "-5.000";
        QTest::newRow("top") << "0" << 1000.0 << 1.0 << 0.0 << "0.000";
        QTest::newRow("first row") << "-20" << 0.0 << 0.0 << 1.0 << "-20.000";
    }
    void workedExample_barsOnThePlotGridInTwips() {
        QFETCH(QString, level);
        QFETCH(double, volume);
        QFETCH(double, along);
        QFETCH(double, down);
        QFETCH(QString, display);
        // Once without offsets and once with four different values, so that two offsets taken for
        // each other would show.
        for (const CalibrationOffsets offsets :
             {CalibrationOffsets{}, CalibrationOffsets{120, 60, 45, 90}}) {
            testing::TestApp app;
            app.settings().calibration = offsets;
            MainWindow& main = queried(app, {{"-20", "0"}, {"-10", "600"}, {"0", "1000"}},
                                       level.toStdString(), volume);
            QVERIFY(main.drawLevelIndicator());

            const TwipsRect chart = geometryTwips(child<CurveChartView>(main, "ChartFraTESCalc"));
            const PlotRectangle plot =
                child<CurveChartView>(main, "ChartFraTESCalc").plotRectangle();
            // Positive offsets move each edge inwards: the left one is added and the right one
            // subtracted, and likewise for top and bottom.
            const double gridLeft = chart.left + plot.minX + offsets.gridLeft;
            const double gridRight = chart.left + plot.maxX - offsets.gridRight;
            // The plot rectangle counts y upwards from the chart's bottom edge while widgets count
            // downwards, so maxY gives the upper edge of the grid and minY the lower one.
            const double gridTop = chart.top + chart.height - plot.maxY + offsets.gridTop;
            const double gridBottom = chart.top + chart.height - plot.minY - offsets.gridBottom;
            // The frame ending in "y" is the horizontal bar, drawn from the Y axis, and the one
            // ending in "x" is the vertical bar, standing on the X axis.
            const TwipsRect h = geometryTwips(child<QFrame>(main, "FrameGraphRTLy"));
            const TwipsRect v = geometryTwips(child<QFrame>(main, "FrameGraphRTLx"));
            // Placed in whole pixels: 15 twips, and up to a pixel for the rounded ends.
            const auto near = [](double actual, double expected) {
                return std::abs(actual - expected) <= 16;
            };
            // Both bars count as shown even at the ends of the curve, where one of them has almost
            // no length: for -20 the horizontal bar is about 0 wide.
            QVERIFY(child<QFrame>(main, "FrameGraphRTLy").isVisible() &&
                    child<QFrame>(main, "FrameGraphRTLx").isVisible());
            QVERIFY(near(h.left, gridLeft));
            QVERIFY(near(h.top, gridTop + down * (gridBottom - gridTop)));
            QVERIFY(near(h.width, along * (gridRight - gridLeft)));
            QVERIFY(near(h.height, 30));
            // Compared exactly, unlike the other edges: the vertical bar has to begin where the
            // horizontal one ends, with no gap at the corner.
            QCOMPARE(v.left, h.left + h.width);
            QCOMPARE(v.top, h.top);
            QVERIFY(near(v.width, 30));
            QVERIFY(near(v.top + v.height, gridBottom));
            QCOMPARE(child<QLineEdit>(main, "txtElevDisplay").text(),
                     QString::fromStdString(testing::localeText(app, display.toStdString())));
            QCOMPARE(child<QLineEdit>(main, "txtVolDisplay").text(),
                     child<QLineEdit>(main, "txtVolume").text());
        }
    }

    // The chart's own mapping of the queried point against the bars, with all offsets 0.
    void barsMeetTheDrawnCurveWithinOnePixel_data() {
        // Each volume is interpolated by hand. In "above zero", 108 is halfway from 104 to 112, so
        // the volume is 1400 + 0.5 × 3600 = 3200. The last case has volumes that fall as the level
        // rises.
        QTest::addColumn<std::vector<CurveRow>>("rows");
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("volume");
        QTest::newRow("below zero")
            << std::vector<CurveRow>{{"-20", "0"}, {"-10", "600"}, {"0", "1000"}} << "-5" << 800.0;
        QTest::newRow("above zero")
            << std::vector<CurveRow>{{"100.5", "0"}, {"104", "1400"}, {"112", "5000"}} << "108"
            << 3200.0;
        QTest::newRow("across zero")
            << std::vector<CurveRow>{{"-6", "0"}, {"0", "2500"}, {"4", "4000"}} << "1" << 2875.0;
        QTest::newRow("falling volumes")
            << std::vector<CurveRow>{{"0", "1000"}, {"5", "400"}, {"10", "0"}} << "7.5" << 200.0;
    }
    void barsMeetTheDrawnCurveWithinOnePixel() {
        QFETCH(std::vector<CurveRow>, rows);
        QFETCH(QString, level);
        QFETCH(double, volume);
        testing::TestApp app;
        MainWindow& main = queried(app, rows, level.toStdString(), volume);
        main.resize(1200, 900);
        QVERIFY(main.drawLevelIndicator());
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        const QPoint origin = chart.pos();
        // The chart gives positions inside itself, while the bars' geometry is relative to the
        // panel, so the chart's own position is added.
        const QPointF point = chart.pixelPositionOf(volume, level.toDouble()) + origin;
        const QPointF axisCorner =
            chart.pixelPositionOf(chart.axisMinimum(CurveChartView::Axis::X),
                                  chart.axisMinimum(CurveChartView::Axis::Y)) +
            origin;
        const QRect h = child<QFrame>(main, "FrameGraphRTLy").geometry();
        const QRect v = child<QFrame>(main, "FrameGraphRTLx").geometry();
        const auto within = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        QVERIFY2(within(h.left(), axisCorner.x()), "horizontal bar starts on the Y axis");
        // Left plus width is used because QRect::right() is one pixel less and would shift the
        // comparison.
        QVERIFY2(within(h.left() + h.width(), point.x()), "horizontal bar ends on the curve");
        QVERIFY2(within(h.top(), point.y()), "horizontal bar at the level");
        QVERIFY2(within(v.left(), point.x()), "vertical bar on the curve point");
        QVERIFY2(within(v.top() + v.height(), axisCorner.y()), "vertical bar ends on the X axis");
    }

    void resize_redrawsShownBarsAndLeavesHiddenOnesHidden() {
        testing::TestApp app;
        MainWindow& main = queried(app, {{"-20", "0"}, {"-10", "600"}, {"0", "1000"}}, "-5", 800.0);
        main.resize(1100, 800);
        // Nothing has been drawn yet, so the resize must not bring the bars up by itself.
        QVERIFY(child<QFrame>(main, "FrameGraphRTLy").isHidden());
        QVERIFY(main.drawLevelIndicator());
        const QRect before = child<QFrame>(main, "FrameGraphRTLy").geometry();
        main.resize(1300, 950);
        const QRect after = child<QFrame>(main, "FrameGraphRTLy").geometry();
        // The window grew by 200 pixels in width and 150 in height. The margins are loose on
        // purpose: the bar must clearly follow the chart, whatever share of the growth the layout
        // gives it.
        QVERIFY(after.width() > before.width() + 100);
        QVERIFY(after.top() > before.top() + 20);
        QCOMPARE(child<QFrame>(main, "FrameGraphRTLx").geometry().left(),
                 after.left() + after.width());

        // An edited level box that is no number ends the redraw silently; the bars stay.
        child<QLineEdit>(main, "txtElevUser").setText(QStringLiteral("abc"));
        main.resize(1250, 900);
        QCOMPARE(child<QFrame>(main, "FrameGraphRTLy").geometry(), after);
        QVERIFY(app.messages.shown.empty());
    }

    void oneRowCurve_noBarsButTheDisplayBoxes() {
        testing::TestApp app;
        MainWindow& main = queried(app, {{"5", "300"}}, "5", 300.0);
        // A single row spans no range to place bars in. The call still reports success and fills
        // the display boxes.
        QVERIFY(main.drawLevelIndicator());
        QVERIFY(child<QFrame>(main, "FrameGraphRTLy").isHidden());
        QVERIFY(child<QFrame>(main, "FrameGraphRTLx").isHidden());
        QCOMPARE(child<QLineEdit>(main, "txtElevDisplay").text(),
                 QString::fromStdString(testing::localeText(app, "5.000")));
    }

    void barsLieAboveEveryOtherControlOfTheWorkPanel() {
        testing::TestApp app;
        MainWindow& main = app.windows().instance<MainWindow>();
        const QObjectList children = child<QFrame>(main, "FrameTES").children();
        // Qt paints sibling widgets in the order of the child list, so being the last two puts the
        // bars on top. The window is not shown here, as the order can be read without that.
        QCOMPARE(children.at(children.size() - 2), &child<QFrame>(main, "FrameGraphRTLy"));
        QCOMPARE(children.last(), &child<QFrame>(main, "FrameGraphRTLx"));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::LevelIndicatorTest)
#include "LevelIndicatorTest.moc"
