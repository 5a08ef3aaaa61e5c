/*
 * Checks the main window as it stands after loading, how its parts follow a resize, and that one
 * menu command has no effect. Each test builds its own TestApp and shows the window through it, so
 * the tests share no state and may run in any order. Controls are found by object name, which ties
 * the tests to those names. Layout sizes are written in twips and converted for the window under
 * test, so the expected pixels follow the screen's resolution.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"
#include "units/Twips.h"

using tavmeli::testing::child;

namespace tavmeli {

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadSetsCaptionStatesUnitsAndDate() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Tavmeli v:1.1.10"));
        QVERIFY(!child<QAction>(main, "mnuFileSave").isEnabled());
        QVERIFY(!child<QAction>(main, "mnuFileSaveAs").isEnabled());
        QVERIFY(!child<QMenu>(main, "mnuFileDownload").isEnabled());
        for (QAction* item :
             {&child<QAction>(main, "mnuFileNew"), &child<QAction>(main, "mnuFileOpen"),
              &child<QAction>(main, "mnuFileUnits"), &child<QAction>(main, "mnuFileRDProp"),
              &child<QAction>(main, "mnuFileExit"), &child<QAction>(main, "mnuTideGaugeProp"),
              &child<QAction>(main, "mnuTideGaugeValeport780"),
              &child<QAction>(main, "mnuAbout")}) {
            // The object name is passed along so that a failure tells which of the looped items
            // was disabled.
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        }
        QVERIFY(!main.isWorkPanelShown());
        // Qt disables the children of a disabled widget too, so this one state blocks the whole
        // panel.
        QVERIFY2(!child<QFrame>(main, "FrameTES").isEnabled(),
                 "the covered work panel takes no input");
        // isEnabledTo leaves the frame's own state out of account. It shows that these controls
        // would take input as soon as the frame is enabled, where isEnabled would be false for
        // them now.
        QVERIFY(
            child<QPushButton>(main, "cmdGetVolume")
                .isEnabledTo(&child<QFrame>(main, "FrameTES")) &&
            child<QLineEdit>(main, "txtElevUser").isEnabledTo(&child<QFrame>(main, "FrameTES")));
        QVERIFY(child<QLineEdit>(main, "txtVolume").isEnabledTo(&child<QFrame>(main, "FrameTES")) &&
                child<QLineEdit>(main, "txtVolume").isHidden());
        QCOMPARE(child<QLabel>(main, "lblDispElevUnit").text(), QStringLiteral("Meters"));
        QCOMPARE(child<QLabel>(main, "lblDispVolUnit").text(), QStringLiteral("Cu. Meter"));
        // The month keeps its leading zero, and the year list runs from 2000 to 2020 with the
        // shown year inside it. The time boxes further down start empty.
        QCOMPARE(child<QComboBox>(main, "cboYear").currentText(), QStringLiteral("2011"));
        QCOMPARE(child<QComboBox>(main, "cboMonth").currentText(), QStringLiteral("05"));
        QCOMPARE(child<QComboBox>(main, "cboDate").currentText(), QStringLiteral("21"));
        QCOMPARE(child<QComboBox>(main, "cboYear").itemText(0), QStringLiteral("2000"));
        QCOMPARE(child<QComboBox>(main, "cboYear")
                     .itemText(child<QComboBox>(main, "cboYear").count() - 1),
                 QStringLiteral("2020"));
        QVERIFY(child<QLineEdit>(main, "txtHour").text().isEmpty() &&
                child<QLineEdit>(main, "txtMinute").text().isEmpty());

        const QTableView& table = child<QTableView>(main, "GridFraTESCalc");
        // With no curve loaded the table still has one row, and that row is blank.
        QCOMPARE(testing::rowCount(table), 1);
        QCOMPARE(testing::cellText(table, 0, 0), QString());
        QCOMPARE(testing::headerText(table, 1), QStringLiteral("Cumulative Volume"));
        // A twip is 1/1440 inch, so at 96 dots per inch 1458 twips come to a little over 97
        // pixels.
        QCOMPARE(table.columnWidth(0), twipsToPixels(1458, table.logicalDpiX()));
        // An empty optional means that the chart holds no curve.
        QVERIFY(!child<CurveChartView>(main, "ChartFraTESCalc").curveEnds());
    }

    void resizingFollowsTheLayoutRules() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        // Leaves a maximised state first, in which a set size would not hold.
        main.showNormal();
        // The rules take the window's outer size, its border included, less the status bar.
        const QSize border = main.frameGeometry().size() - main.size();
        const int statusBar = child<QStatusBar>(main, "statusBar").sizeHint().height();
        // resize sets the size inside the border, so the border comes off. The status bar is added
        // because the rules deduct it, which leaves them 15360 by 11520 twips to work with.
        main.resize(toPixelsX(main, 15360) - border.width(),
                    toPixelsY(main, 11520) - border.height() + statusBar);
        const auto x = [&](int twips) { return toPixelsX(main, twips); };
        const auto y = [&](int twips) { return toPixelsY(main, twips); };
        // Layout may follow the resize late, so the first check polls; once the chart has its
        // width, the others are compared directly.
        QTRY_COMPARE_WITH_TIMEOUT(child<CurveChartView>(main, "ChartFraTESCalc").width(), x(9350),
                                  60000);
        QCOMPARE(child<CurveChartView>(main, "ChartFraTESCalc").height(), y(7800));
        // Both frames end up 120 twips narrower and 720 twips lower than the area given to the
        // rules.
        QCOMPARE(child<QFrame>(main, "FrameTES").size(), QSize(x(15240), y(10800)));
        QCOMPARE(child<QFrame>(main, "Frame1").size(), QSize(x(15240), y(10800)));
        QCOMPARE(child<QFrame>(main, "FrameTESInterpolate").width(), x(14870));
        QCOMPARE(child<QFrame>(main, "FrameTESInterpolate").y(), y(8160));
        QCOMPARE(child<QTableView>(main, "GridFraTESCalc").size(), QSize(x(5415), y(7695)));

        // 9000 by 6000 is below the smallest size, so the window must come back to an outer 15000
        // by 10000 twips, with the status bar's height on top.
        main.resize(toPixelsX(main, 9000), toPixelsY(main, 6000));
        QTRY_COMPARE_WITH_TIMEOUT(main.frameGeometry().width(), toPixelsX(main, 15000), 60000);
        QCOMPARE(main.frameGeometry().height(), toPixelsY(main, 10000) + statusBar);
    }

    void tideGaugePropertiesDoesNothing() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        // The count is taken after loading and compared with itself, so the test does not depend
        // on how many windows are open at the start.
        const auto loaded = app.windows().openInOrder().size();
        child<QAction>(main, "mnuTideGaugeProp").trigger();
        QCOMPARE(app.windows().openInOrder().size(), loaded);
        QVERIFY(app.messages.shown.empty());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::MainWindowTest)
#include "MainWindowTest.moc"
