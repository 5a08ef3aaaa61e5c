#include <QtTest>

#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadSetsCaptionStatesUnitsAndDate() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Tavmeli v:1.1.10"));
        QVERIFY(!main.mnuFileSave->isEnabled());
        QVERIFY(!main.mnuFileSaveAs->isEnabled());
        QVERIFY(!main.mnuFileDownload->isEnabled());
        for (QAction* item : {main.mnuFileNew, main.mnuFileOpen, main.mnuFileUnits,
                              main.mnuFileRDProp, main.mnuFileExit, main.mnuTideGaugeProp,
                              main.mnuTideGaugeValeport780, main.mnuAbout}) {
            QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
        }
        QVERIFY(!main.isWorkPanelInFront());
        QVERIFY2(!main.FrameTES->isEnabled(), "the covered work panel takes no input");
        QVERIFY(main.cmdGetVolume->isEnabledTo(main.FrameTES) &&
                main.txtElevUser->isEnabledTo(main.FrameTES));
        QVERIFY(main.txtVolume->isEnabledTo(main.FrameTES) && main.txtVolume->isHidden());
        QCOMPARE(main.lblDispElevUnit->text(), QStringLiteral("Meters"));
        QCOMPARE(main.lblDispVolUnit->text(), QStringLiteral("Cu. Meter"));
        QCOMPARE(main.cboYear->currentText(), QStringLiteral("2011"));
        QCOMPARE(main.cboMonth->currentText(), QStringLiteral("05"));
        QCOMPARE(main.cboDate->currentText(), QStringLiteral("21"));
        QCOMPARE(main.cboYear->itemText(0), QStringLiteral("2000"));
        QCOMPARE(main.cboYear->itemText(main.cboYear->count() - 1), QStringLiteral("2020"));
        QVERIFY(main.txtHour->text().isEmpty() && main.txtMinute->text().isEmpty());

        const TextGrid& table = main.GridFraTESCalc->table();
        QCOMPARE(table.rows(), 2);
        QCOMPARE(QString::fromStdString(table.textMatrix(0, 1)),
                 QStringLiteral("Cumulative Volume"));
        QCOMPARE(table.colWidth(0), 1458);
        QVERIFY(!app.state().curveChartData.dimensioned);
    }

    void resizingFollowsTheLayoutRules() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        main.showNormal();
        // The rules take the window's outer size, its border included.
        const QSize border = main.frameGeometry().size() - main.size();
        main.resize(toPixelsX(main, 15360) - border.width(),
                    toPixelsY(main, 11520) - border.height());
        const auto x = [&](int twips) { return toPixelsX(main, twips); };
        const auto y = [&](int twips) { return toPixelsY(main, twips); };
        QTRY_COMPARE(main.ChartFraTESCalc->width(), x(9350));
        QCOMPARE(main.ChartFraTESCalc->height(), y(7800));
        QCOMPARE(main.FrameTES->size(), QSize(x(15240), y(10800)));
        QCOMPARE(main.Frame1->size(), QSize(x(15240), y(10800)));
        QCOMPARE(main.FrameTESInterpolate->width(), x(14870));
        QCOMPARE(main.FrameTESInterpolate->y(), y(8160));
        QCOMPARE(main.GridFraTESCalc->size(), QSize(x(5415), y(7695)));

        main.resize(toPixelsX(main, 9000), toPixelsY(main, 6000));
        QTRY_COMPARE(main.frameGeometry().width(), toPixelsX(main, 15000));
        QCOMPARE(main.frameGeometry().height(), toPixelsY(main, 10000));
    }

    void tideGaugePropertiesDoesNothing() {
        testing::TestApp app;
        auto& main = app.windows().show<MainWindow>();
        const auto loaded = app.windows().openInOrder().size();
        main.mnuTideGaugeProp->trigger();
        QCOMPARE(app.windows().openInOrder().size(), loaded);
        QVERIFY(app.messages.shown.empty());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::MainWindowTest)
#include "MainWindowTest.moc"
