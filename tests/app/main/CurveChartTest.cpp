/*
 * Checks how the main window sets up its chart from the curve and the units, and how the chart
 * turns values into places on the screen. Tests show the window, fill the curve, call setUpChart
 * and then read the chart's axes, titles, pixels or plot rectangle. Volume runs along X and
 * elevation along Y, although a curve row gives the elevation first. Titles and ranges belong to
 * the moment of setUpChart, while the plot rectangle follows the chart's present size.
 */
#include <QtTest>

#include "app/main/MainWindow.h"
#include "support/CurveFixture.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {

using Axis = CurveChartView::Axis;
using testing::fillCurve;

class CurveChartTest : public QObject {
    Q_OBJECT
  private:
    static MainWindow& showMain(testing::TestApp& app) {
        MainWindow& main = app.windows().show<MainWindow>();
        main.showWorkPanel();
        return main;
    }

    // A failed comparison returns from this helper only; the test is marked as failed but goes on
    // with its next line.
    static void verifyRange(CurveChartView& chart, Axis axis, double minimum, double maximum) {
        QCOMPARE(chart.axisMinimum(axis), minimum);
        QCOMPARE(chart.axisMaximum(axis), maximum);
    }

  private Q_SLOTS:
    void fixedScaleAfterNew_onePointAndBothAxesToThousand() {
        testing::TestApp app;
        MainWindow& main = showMain(app);
        app.session().setUnits(MeasurementUnits::Feet);
        // The curve has the single point 0, 0, which would give no range by itself; the fixed
        // scale sets 0 to 1000 on both axes whatever the rows hold.
        app.curveModel().replaceCurve(StorageCurve::startingAtZero());
        QVERIFY(main.setUpChart(ChartScale::Fixed));
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        verifyRange(chart, Axis::X, 0, 1000);
        verifyRange(chart, Axis::Y, 0, 1000);
        QCOMPARE(chart.chartData(), (std::vector<ChartPoint>{{0, 0}}));
        QCOMPARE(chart.axisTitle(Axis::X), QStringLiteral("Volume (Cu. feet)"));
        QCOMPARE(chart.axisTitle(Axis::Y), QStringLiteral("Elevation (Feet)"));
    }

    void fromData_rangesFromFirstAndLastRowsOnly_titlesTakenAtSetUp() {
        testing::TestApp app;
        MainWindow& main = showMain(app);
        // The middle rows reach further than the ends on both axes, with elevations 130 and 90 and
        // volumes 9000 and -50. The axes still run from 100.5 to 112 and from 0 to 5000, and all
        // four points stay in the chart's data.
        fillCurve(app, main, {{"100.5", "0"}, {"130", "9000"}, {"90", "-50"}, {"112", "5000"}});
        QVERIFY(main.setUpChart(ChartScale::FromData));
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        verifyRange(chart, Axis::X, 0, 5000);
        verifyRange(chart, Axis::Y, 100.5, 112);
        QCOMPARE(chart.chartData().size(), std::size_t{4});
        QCOMPARE(chart.axisTitle(Axis::X), QStringLiteral("Volume (Cu. Meter)"));
        QCOMPARE(chart.axisTitle(Axis::Y), QStringLiteral("Elevation (Meters)"));

        // A change of units does not reach the titles by itself; they keep the old unit until the
        // chart is set up again.
        app.session().setUnits(MeasurementUnits::Feet);
        QCOMPARE(chart.axisTitle(Axis::X), QStringLiteral("Volume (Cu. Meter)"));
        QVERIFY(main.setUpChart(ChartScale::FromData));
        QCOMPARE(chart.axisTitle(Axis::X), QStringLiteral("Volume (Cu. feet)"));
    }

    void fromData_failsOnAnEndThatIsNoNumber_data() {
        QTest::addColumn<QString>("badRow");
        QTest::newRow("first elevation") << "first";
        QTest::newRow("last volume") << "last";
    }
    // Text after a number spoils it too: "5000 m3" is not read as 5000. The failure comes back as
    // the return value alone, and showing a message is not part of setUpChart.
    void fromData_failsOnAnEndThatIsNoNumber() {
        QFETCH(QString, badRow);
        testing::TestApp app;
        MainWindow& main = showMain(app);
        if (badRow == QLatin1String("first")) {
            fillCurve(app, main, {{"abc", "0"}, {"112", "5000"}});
        } else {
            fillCurve(app, main, {{"100", "0"}, {"112", "5000 m3"}});
        }
        QVERIFY(!main.setUpChart(ChartScale::FromData));
        QVERIFY(app.messages.shown.empty());
    }

    void rangeWithoutExtent_stillDrawsSomething_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("one row") << "one";
        QTest::newRow("falling volumes") << "falling";
    }
    void rangeWithoutExtent_stillDrawsSomething() {
        QFETCH(QString, kind);
        testing::TestApp app;
        MainWindow& main = showMain(app);
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        if (kind == QLatin1String("one")) {
            fillCurve(app, main, {{"5", "300"}});
            QVERIFY(main.setUpChart(ChartScale::FromData));
            // A single value has no extent, so the axis shown is widened on both sides of it: 300
            // becomes 297 to 303 and 5 becomes 4 to 6.
            QCOMPARE(chart.axisShown(Axis::X), (AxisDisplay{297, 303, false}));
            QCOMPARE(chart.axisShown(Axis::Y), (AxisDisplay{4, 6, false}));
        } else {
            fillCurve(app, main, {{"0", "1000"}, {"10", "0"}});
            QVERIFY(main.setUpChart(ChartScale::FromData));
            // Volumes falling from 1000 to 0 are shown over the ordinary range 0 to 1000, with the
            // flag set for the turned direction.
            QCOMPARE(chart.axisShown(Axis::X), (AxisDisplay{0, 1000, true}));
        }
        // The first row's point sits at the plot's lower-left corner or, alone, in its middle;
        // either way inside the plot rectangle.
        const PlotRectangle plot = chart.plotRectangle();
        const QPointF first =
            chart.pixelPositionOf(chart.chartData().front().x, chart.chartData().front().y);
        // An inch has 1440 twips, so at 96 dots per inch a pixel is 15. The comparison below
        // allows one twip for rounding.
        const double twips = 1440.0 / chart.logicalDpiX();
        QVERIFY(first.x() * twips >= plot.minX - 1 && first.x() * twips <= plot.maxX + 1);
        QVERIFY(chart.drawnPointCount() >= 1);
    }

    void theEndPointsAreDrawnWholeAtThePlotsCorners_data() {
        QTest::addColumn<bool>("falling");
        QTest::newRow("rising") << false;
        QTest::newRow("falling volumes") << true;
    }
    // The axes span the curve's ends exactly, so its first and last points lie on the plot's
    // corners: their markers are drawn whole, over the plot area's edge.
    void theEndPointsAreDrawnWholeAtThePlotsCorners() {
        QFETCH(bool, falling);
        testing::TestApp app;
        MainWindow& main = showMain(app);
        main.resize(1200, 800);
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        if (falling) {
            fillCurve(app, main, {{"10", "300"}, {"20", "100"}, {"30", "0"}});
        } else {
            fillCurve(app, main, {{"10", "0"}, {"20", "100"}, {"30", "300"}});
        }
        QVERIFY(main.setUpChart(ChartScale::FromData));
        chart.refresh();
        const QImage drawn = chart.grab().toImage();
        // The middle point's marker shows the curve's colour.
        const QColor line = drawn.pixelColor(chart.pixelPositionOf(100, 20).toPoint());
        const std::vector<ChartPoint> points = chart.chartData();
        for (const ChartPoint& end : {points.front(), points.back()}) {
            const QPointF at = chart.pixelPositionOf(end.x, end.y);
            // Outside the plot area, a few pixels away from the corner towards the outside.
            const QPointF outward((at.x() < chart.width() / 2.0 ? -3 : 3),
                                  (at.y() < chart.height() / 2.0 ? -3 : 3));
            const QColor seen = drawn.pixelColor((at + outward).toPoint());
            QVERIFY2(seen == line, qPrintable(QStringLiteral("%1 at %2,%3, the curve's colour %4")
                                                  .arg(seen.name())
                                                  .arg(at.x())
                                                  .arg(at.y())
                                                  .arg(line.name())));
        }
    }

    void plotRectangle_twipsFromLeftAndBottomEdges_readAfresh() {
        testing::TestApp app;
        MainWindow& main = showMain(app);
        fillCurve(app, main, {{"-20", "0"}, {"-10", "600"}, {"0", "1000"}});
        QVERIFY(main.setUpChart(ChartScale::FromData));
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        // The result goes out through the parameter because the checks inside leave with a plain
        // return, which a lambda that returns a value would not allow.
        const auto check = [&](PlotRectangle& plot) {
            plot = chart.plotRectangle();
            const QPointF lowerLeft = chart.pixelPositionOf(0, -20);
            const QPointF upperRight = chart.pixelPositionOf(1000, 0);
            const double tx = 1440.0 / chart.logicalDpiX();
            const double ty = 1440.0 / chart.logicalDpiY();
            QVERIFY(std::abs(plot.minX - lowerLeft.x() * tx) < 0.5);
            QVERIFY(std::abs(plot.maxX - upperRight.x() * tx) < 0.5);
            // Pixels count down from the top and the plot's y values up from the bottom, so the
            // pixel position is taken from the chart's height before it is turned into twips.
            QVERIFY(std::abs(plot.minY - (chart.height() - lowerLeft.y()) * ty) < 0.5);
            QVERIFY(std::abs(plot.maxY - (chart.height() - upperRight.y()) * ty) < 0.5);
            QVERIFY(plot.minX > 0 && plot.maxX < geometryTwips(chart).width);
            QVERIFY(plot.minY > 0 && plot.maxY < geometryTwips(chart).height);
        };
        PlotRectangle before;
        PlotRectangle after;
        check(before);
        main.resize(main.width() + 200, main.height() + 100);
        check(after);
        // A check that failed inside the lambda ended only the lambda, so the test stops here
        // rather than compare unverified rectangles.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(after.minX, before.minX);
        // At 96 dots per inch, 200 pixels are 3000 twips and 100 pixels are 1500, so the limits
        // leave room for the layout. The left margin does not grow with the window.
        QVERIFY(after.maxX > before.maxX + 2000);
        QVERIFY(after.maxY > before.maxY + 1000);
    }

    void largeCurve_drawsWhatThePixelsShowWithItsEnds() {
        testing::TestApp app;
        MainWindow& main = showMain(app);
        std::vector<CurveRow> rows;
        // Row 12345 gets elevation 123.4 and volume 12345. The 20001 rows climb in small steps,
        // with many more points than the chart has pixel columns, and end at exactly 200.0 and
        // 20000.
        for (int i = 0; i <= 20000; ++i) {
            rows.push_back(
                {std::to_string(i / 100) + "." + std::to_string(i % 100 / 10), std::to_string(i)});
        }
        fillCurve(app, main, rows);
        QVERIFY(main.setUpChart(ChartScale::FromData));
        CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        QCOMPARE(chart.chartData().size(), rows.size());
        // The limit depends on the width and not on the rows: a chart 600 pixels wide must draw
        // fewer than 2408 points, although its data keeps all 20001.
        QVERIFY(chart.drawnPointCount() < 4 * (chart.width() + 2));
        verifyRange(chart, Axis::X, 0, 20000);
        verifyRange(chart, Axis::Y, 0, 200);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CurveChartTest)
#include "CurveChartTest.moc"
