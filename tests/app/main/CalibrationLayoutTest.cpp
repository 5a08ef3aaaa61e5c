/*
 * Checks how the calibration panel is built, without clicking anything: the places and captions of
 * its controls, the ranges of its scroll bars, the lines of its picture, and where panel and
 * marker stand among the main window's widgets. Both tests make their own TestApp and take the
 * main window from it, then find widgets by object name, so the names are part of what is tested.
 * Expected values stand in tables, and loops compare the live widgets with them row by row.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "app/main/CalibrationPanel.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CalibrationMarker.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"
#include "ui/OverlayLine.h"

using tavmeli::testing::child;

namespace tavmeli {

// The calibration panel as it is laid out: its controls, its picture and where it lies among the
// work panel's children.
class CalibrationLayoutTest : public QObject {
    Q_OBJECT
  private:
    static QPushButton* button(const CalibrationPanel& panel, const char* name) {
        return &child<QPushButton>(panel, name);
    }
    static QScrollBar* bar(const CalibrationPanel& panel, const char* name) {
        return &child<QScrollBar>(panel, name);
    }
    static CalibrationMarker& markerOf(const MainWindow& main) {
        return child<CalibrationMarker>(main, "UserCtlCalib");
    }

  private Q_SLOTS:
    void panelControls_atTheirPlacesWithTheirCaptionsAndRanges() {
        testing::TestApp app;
        CalibrationPanel& panel =
            child<CalibrationPanel>(app.windows().instance<MainWindow>(), "FrameCalibrate");
        // One table serves push buttons and line edits alike. The place is left, top, width and
        // height in twips within the panel: ComCalHide at 4800 with width 315 ends at 5115, the
        // panel's own width.
        struct Control {
            const char* name;
            const char* caption;
            TwipsRect place;
        };
        const Control controls[] = {
            {"ComCalGraphTop", "Graph Top", {900, 360, 795, 435}},
            {"ComCalGraphLeft", "Graph Left", {240, 1200, 795, 435}},
            {"ComCalGraphHeight", "Graph Height", {3660, 120, 795, 435}},
            {"ComCalGraphWidth", "Graph Width", {4260, 600, 795, 435}},
            {"ComCalPlotMinX", "Plot Min X", {960, 1680, 795, 435}},
            {"ComPlotMaxX", "Plot Max X", {3720, 1440, 795, 435}},
            {"ComCalPlotMinY", "Plot Min Y", {1080, 3240, 795, 435}},
            {"ComCalPlotMaxY", "Plot Max Y", {2220, 600, 795, 435}},
            {"ComCalGridLeft", "Grid Left", {1800, 1980, 795, 435}},
            {"ComCalGridRight", "Grid Right", {3420, 1980, 795, 435}},
            {"ComCalGridTop", "Grid Top", {3060, 900, 795, 435}},
            {"ComCalGridBottom", "Grid Bottom", {3060, 2880, 795, 435}},
            {"ComCalTestX", "Text X", {2100, 3000, 795, 315}},
            {"TextCalTestX", "", {2100, 3300, 855, 315}},
            {"ComCalTestY", "Test Y", {1380, 960, 795, 315}},
            {"TextCalTestY", "", {1380, 1260, 855, 315}},
            {"ComCalApply", "Apply", {3900, 3720, 1095, 375}},
            {"ComCalHide", "X", {4800, 0, 315, 315}},
        };
        for (const Control& c : controls) {
            // findChild() gives null for an unknown name; QVERIFY2 then ends the test with that
            // name in the message, before the widget is used.
            QWidget* widget = panel.findChild<QWidget*>(QLatin1String(c.name));
            QVERIFY2(widget, c.name);
            QCOMPARE(geometryTwips(*widget), c.place);
            // A cast to the wrong type gives null, so a row is read as a button if it is one and
            // otherwise as a line edit. The table may hold only these two kinds.
            const auto* button = qobject_cast<QPushButton*>(widget);
            const auto* box = qobject_cast<QLineEdit*>(widget);
            QCOMPARE(button ? button->text() : box->text(), QLatin1String(c.caption));
        }
        QCOMPARE(panel.title(), QStringLiteral("Calibrate"));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(geometryTwips(panel), (TwipsRect{8880, 600, 5115, 4155}));
        QVERIFY(button(panel, "ComCalHide")->font().bold() &&
                button(panel, "ComCalHide")->font().pointSize() == 12);

        struct Bar {
            QScrollBar* bar;
            TwipsRect place;
            int minimum;
            int maximum;
        };
        // Left and top bars run up from 0, right and bottom bars from a negative end up to 0, so
        // every bar moves its grid edge inward as it leaves 0. The ranges are whole numbers of
        // 15-twip steps: 2100 is 140 steps, -900 is 60.
        const Bar bars[] = {
            {bar(panel, "HScrollCalGridLeft"), {1560, 2400, 495, 255}, 0, 2100},
            {bar(panel, "HScrollCalGridRight"), {3960, 2400, 495, 255}, -900, 0},
            {bar(panel, "VScrollCalGridTop"), {3840, 660, 255, 495}, 0, 3000},
            {bar(panel, "VScrollCalGridBottom"), {3840, 3060, 255, 495}, -3000, 0},
        };
        for (const Bar& b : bars) {
            QCOMPARE(geometryTwips(*b.bar), b.place);
            QCOMPARE(b.bar->minimum(), b.minimum);
            QCOMPARE(b.bar->maximum(), b.maximum);
            QCOMPARE(b.bar->singleStep(), 15);
            // With the page step equal to the single step, a click beside the slider moves a bar
            // no further than a click on its arrow.
            QCOMPARE(b.bar->pageStep(), 15);
            QCOMPARE(b.bar->value(), 0);
        }
        // The picture: the chart as a thick rectangle, the plot rectangle dashed, the grid thin.
        QRect thick, dashed, grid;
        for (int i = 0; i < 22; ++i) {
            const QByteArray name = QByteArrayLiteral("CalLine_") + QByteArray::number(i);
            const auto* line = panel.findChild<OverlayLine*>(QLatin1String(name));
            QVERIFY(line);
            // A line may run in either direction, so its ends are put in order before its span
            // joins the others of its group.
            const QRect span =
                QRect(QPoint(line->x1(), line->y1()), QPoint(line->x2(), line->y2())).normalized();
            // Pen width is asked first, so a line of width 2 counts as thick whatever its style.
            // The reference lets the next statement grow the chosen box in place.
            QRect& group = line->penWidth() == 2              ? thick
                           : line->penStyle() == Qt::DashLine ? dashed
                                                              : grid;
            // A default QRect is null, so the first line of a group sets the box and later ones
            // widen it.
            group = group.isNull() ? span : group.united(span);
        }
        QCOMPARE(thick, QRect(QPoint(240, 360), QPoint(4920, 4020)));
        QCOMPARE(dashed, QRect(QPoint(840, 600), QPoint(4500, 3660)));
        QCOMPARE(grid, QRect(QPoint(1800, 900), QPoint(4200, 3300)));
    }

    void stacking_chartPanelMarkerThenBars() {
        testing::TestApp app;
        MainWindow& main = app.windows().instance<MainWindow>();
        const QObjectList order = child<QFrame>(main, "FrameTES").children();
        // Among sibling widgets Qt paints later children over earlier ones, so a larger index
        // means further in front.
        const auto at = [&](QObject* o) { return order.indexOf(o); };
        QVERIFY(at(&child<CurveChartView>(main, "ChartFraTESCalc")) <
                at(&child<CalibrationPanel>(main, "FrameCalibrate")));
        QVERIFY(at(&child<CalibrationPanel>(main, "FrameCalibrate")) < at(&markerOf(main)));
        QVERIFY(at(&markerOf(main)) < at(&child<QFrame>(main, "FrameGraphRTLy")));
        QCOMPARE(geometryTwips(markerOf(main)).width, 375);
        QCOMPARE(geometryTwips(markerOf(main)).height, 495);
        // isHidden() tells of the widget's own state, whereas isVisible() would also be false just
        // because a parent is not shown.
        QVERIFY(child<CalibrationPanel>(main, "FrameCalibrate").isHidden() &&
                markerOf(main).isHidden());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::CalibrationLayoutTest)
#include "CalibrationLayoutTest.moc"
