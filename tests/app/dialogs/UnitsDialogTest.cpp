/*
 * Opens the units dialog through the main window's menu action, works it with simulated clicks and
 * keys, and compares the results in app.units(), in the dialog and in the main window. Each case
 * builds its own TestApp, so it starts from "Meters" and "Cu. Meter". The cases rest on one
 * difference: OK only hides the dialog, while Cancel, Esc and the close box end it, so that the
 * next opening loads it anew and sets the units back to "Meter". A click writes to the units at
 * once, and nothing on the way out takes it back.
 */
#include <QtTest>

#include "DialogTestSupport.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"

using tavmeli::testing::child;

namespace tavmeli {

class UnitsWindowTest : public QObject {
    Q_OBJECT

    // The main window as the user has it, and the units dialog opened from its menu.
    static UnitsDialog& openUnits(testing::TestApp& app) {
        // Several tests call this without showing the main window first, so instance has to supply
        // one. The dialog is looked up right after trigger() returns, which means opening it must
        // not block.
        child<QAction>(app.windows().instance<MainWindow>(), "mnuFileUnits").trigger();
        UnitsDialog* dialog = app.windows().find<UnitsDialog>();
        Q_ASSERT(dialog);
        return *dialog;
    }

    // Without a position, mouseClick hits the middle of the option. Index 0 is "Meter", 1 is
    // "Feet" and 2 is the user defined unit.
    static void clickOption(UnitsDialog& dialog, int index) {
        QTest::mouseClick(&testing::unitOption(dialog, index), Qt::LeftButton);
    }

    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but its
    // caller carries on with the next line.
    static void verifyUnits(testing::TestApp& app, const char* elevation, const char* volume) {
        QCOMPARE(QString::fromStdString(app.units().elevation), QString::fromUtf8(elevation));
        QCOMPARE(QString::fromStdString(app.units().volume), QString::fromUtf8(volume));
    }

  private Q_SLOTS:
    // The row's index is the option's number. The spelling matters as well: option 0 gives "Meter"
    // and "Cu. meter", while the application starts with "Meters" and "Cu. Meter".
    void optionClickSetsTheUnits_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("elevation");
        QTest::addColumn<QString>("volume");
        QTest::newRow("Meter") << 0 << "Meter"
                               << "Cu. meter";
        QTest::newRow("Feet") << 1 << "Feet"
                              << "Cu. feet";
        QTest::newRow("User defined units") << 2 << "Unit"
                                            << "Cu. unit";
    }
    // Row "Feet" clicks option 2 and then option 1; the other two rows click option 1 first. For
    // "Meter" this detour is essential, since option 0 is already checked when the dialog opens
    // and a single click on it would prove nothing.
    void optionClickSetsTheUnits() {
        QFETCH(int, index);
        QFETCH(QString, elevation);
        QFETCH(QString, volume);
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        // Away from the row's option first, so the click really changes the choice.
        clickOption(dialog, index == 1 ? 2 : 1);
        clickOption(dialog, index);
        QVERIFY(testing::unitOption(dialog, index).isChecked());
        QCOMPARE(QString::fromStdString(app.units().elevation), elevation);
        QCOMPARE(QString::fromStdString(app.units().volume), volume);
        // The dialog must repeat the same choice in two places: the volume alone in the label, and
        // both units joined in the summary, as in "Feet & Cu. feet".
        QCOMPARE(child<QLabel>(dialog, "lblVolUnit").text(), volume);
        QCOMPARE(child<QLineEdit>(dialog, "Text1").text(),
                 elevation + QStringLiteral(" & ") + volume);
    }

    // Loading the dialog changes the units by itself, from "Meters" to "Meter", before any option
    // is clicked. Cancel does not restore the former words.
    void firstOpeningSwitchesToMeterEvenWhenCancelled() {
        testing::TestApp app;
        // The main window is shown before the dialog opens, so that its labels take the starting
        // units and the last two checks can tell them from the dialog's.
        MainWindow& main = app.windows().show<MainWindow>();
        verifyUnits(app, "Meters", "Cu. Meter");
        UnitsDialog& dialog = openUnits(app);
        QVERIFY(dialog.isVisible());
        QVERIFY(testing::unitOption(dialog, 0).isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "Text1").text(), QStringLiteral("Meter & Cu. meter"));
        QTest::mouseClick(&child<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
        QVERIFY(!app.windows().isOpen<UnitsDialog>());
        verifyUnits(app, "Meter", "Cu. meter");
        // The main window's labels were set at its load only.
        QCOMPARE(child<QLabel>(main, "lblDispElevUnit").text(), QStringLiteral("Meters"));
        QCOMPARE(child<QLabel>(main, "lblDispVolUnit").text(), QStringLiteral("Cu. Meter"));
    }

    // Both ways out run through the same checks, because neither may undo a click.
    void cancelAndCloseBoxKeepTheChoiceUntilTheNextLoad_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxKeepTheChoiceUntilTheNextLoad() {
        QFETCH(bool, closeBox);
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        clickOption(dialog, 1);
        if (closeBox) {
            // QWidget::close() sends the same close event as the box in the title bar.
            dialog.close();
        } else {
            QTest::mouseClick(&child<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
        }
        testing::flushDeletes();
        QVERIFY(!app.windows().isOpen<UnitsDialog>());
        // The click on option 1 outlives the dialog: the units are still "Feet" although the
        // dialog was not left with OK.
        verifyUnits(app, "Feet", "Cu. feet");

        // From here on only the new reference is used, as the first dialog has been closed. The
        // new load checks option 0 and overwrites "Feet" with "Meter".
        UnitsDialog& reopened = openUnits(app);
        QVERIFY(testing::unitOption(reopened, 0).isChecked());
        verifyUnits(app, "Meter", "Cu. meter");
    }

    // After OK the dialog is invisible but still counts as open. The menu then shows the same
    // object again without a new load, and that is why "Feet" survives here but not after Cancel.
    void okKeepsTheChoiceAcrossReopening() {
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        clickOption(dialog, 1);
        QTest::mouseClick(&child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(app.windows().isOpen<UnitsDialog>());

        UnitsDialog& reopened = openUnits(app);
        // Equal addresses prove that the hidden dialog came back, not a new one set to the same
        // option.
        QCOMPARE(&reopened, &dialog);
        QVERIFY(reopened.isVisible());
        QVERIFY(testing::unitOption(reopened, 1).isChecked());
        verifyUnits(app, "Feet", "Cu. feet");
        QCOMPARE(child<QLineEdit>(reopened, "Text1").text(), QStringLiteral("Feet & Cu. feet"));
    }

    // The chart's titles are filled from the units when New sets up a curve, not when the units
    // change. So the first curve keeps "Meters" after the dialog is closed, and the second one
    // shows "Unit".
    void chartTitlesTakeTheUnitsAtTheNextSetUp() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        // The answer for the file dialog is given before the trigger, because the command asks for
        // the file and finishes before trigger() returns.
        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("before.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QCOMPARE(child<CurveChartView>(main, "ChartFraTESCalc").axisTitle(CurveChartView::Axis::X),
                 QStringLiteral("Volume (Cu. Meter)"));

        UnitsDialog& dialog = openUnits(app);
        clickOption(dialog, 2);
        QTest::mouseClick(&child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
        QCOMPARE(child<CurveChartView>(main, "ChartFraTESCalc").axisTitle(CurveChartView::Axis::Y),
                 QStringLiteral("Elevation (Meters)"));
        QCOMPARE(child<QLabel>(main, "lblDispElevUnit").text(), QStringLiteral("Meters"));

        app.fileDialogs.choose(app.pathInFolder(QStringLiteral("after.acv")));
        child<QAction>(main, "mnuFileNew").trigger();
        QCOMPARE(child<CurveChartView>(main, "ChartFraTESCalc").axisTitle(CurveChartView::Axis::X),
                 QStringLiteral("Volume (Cu. unit)"));
        QCOMPARE(child<CurveChartView>(main, "ChartFraTESCalc").axisTitle(CurveChartView::Axis::Y),
                 QStringLiteral("Elevation (Unit)"));
        // Even a new curve leaves this label alone, so the chart and the label may show different
        // units at the same time.
        QCOMPARE(child<QLabel>(main, "lblDispVolUnit").text(), QStringLiteral("Cu. Meter"));
    }

    // The summary box accepts typing, but its text is never read back into the units. It is output
    // only, and the next option click writes it afresh.
    void typedSummaryHasNoEffectAndTheNextClickOverwritesIt() {
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        // keyClicks types into the text already there, so the box is emptied first.
        child<QLineEdit>(dialog, "Text1").clear();
        QTest::keyClicks(&child<QLineEdit>(dialog, "Text1"), QStringLiteral("Yards & Cu. yards"));
        verifyUnits(app, "Meter", "Cu. meter");
        clickOption(dialog, 2);
        QCOMPARE(child<QLineEdit>(dialog, "Text1").text(), QStringLiteral("Unit & Cu. unit"));
    }

    // OK and Cancel are told apart by what is left: after OK the dialog is hidden but still open,
    // after Cancel or Esc it is no longer open. Each block has its own TestApp, so no dialog
    // carries over into the next.
    void enterPressesOkAndEscapeCancels() {
        {
            testing::TestApp app;
            UnitsDialog& dialog = openUnits(app);
            clickOption(dialog, 1);
            // Enter in the summary box, which does not use it, presses OK: hidden, choice kept.
            QVERIFY(testing::focusIn(&child<QLineEdit>(dialog, "Text1")));
            QTest::keyClick(&child<QLineEdit>(dialog, "Text1"), Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
            QVERIFY(app.windows().isOpen<UnitsDialog>());
            verifyUnits(app, "Feet", "Cu. feet");
        }
        {
            testing::TestApp app;
            UnitsDialog& dialog = openUnits(app);
            clickOption(dialog, 1);
            // Enter on the focused Cancel button presses Cancel, not the default OK.
            QVERIFY(testing::focusIn(&child<QPushButton>(dialog, "CancelButton")));
            QTest::keyClick(&child<QPushButton>(dialog, "CancelButton"), Qt::Key_Return);
            QVERIFY(!app.windows().isOpen<UnitsDialog>());
        }
        {
            testing::TestApp app;
            UnitsDialog& dialog = openUnits(app);
            clickOption(dialog, 2);
            // Esc from an option closes the dialog as Cancel does.
            QVERIFY(testing::focusIn(&testing::unitOption(dialog, 2)));
            QTest::keyClick(&testing::unitOption(dialog, 2), Qt::Key_Escape);
            QVERIFY(!app.windows().isOpen<UnitsDialog>());
        }
    }

    // Pressing Right on option 0 checks option 1, and the units must follow although no mouse
    // click took place.
    void arrowKeysMoveTheChoice() {
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        QVERIFY(testing::focusIn(&testing::unitOption(dialog, 0)));
        QTest::keyClick(&testing::unitOption(dialog, 0), Qt::Key_Right);
        QVERIFY(testing::unitOption(dialog, 1).isChecked());
        verifyUnits(app, "Feet", "Cu. feet");
    }

    // Sizes and places are given in twips, 1440 to the inch. On a screen of 96 dots per inch 15
    // twips make a pixel, so the width of 6030 is 402 pixels and the height of 3285 is 219.
    void layoutAndTabOrder() {
        testing::TestApp app;
        UnitsDialog& dialog = openUnits(app);
        QCOMPARE(geometryTwips(dialog).width, 6030);
        QCOMPARE(geometryTwips(dialog).height, 3285);
        // Placed on the screen, its outer corner at (2760, 3750).
        QCOMPARE(dialog.pos(), QPoint(toPixelsX(dialog, 2760), toPixelsY(dialog, 3750)));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Measurement units"));
        // Each rectangle is left, top, width and height, counted from the widget's own parent:
        // optElevUnit_0 and lblVolUnit would overlap if both were counted from the dialog.
        const std::vector<std::pair<const char*, TwipsRect>> places{
            {"fraElevUnit", {240, 360, 5535, 975}},    {"optElevUnit_0", {240, 480, 1095, 255}},
            {"optElevUnit_1", {1680, 480, 1215, 255}}, {"optElevUnit_2", {3120, 480, 1815, 255}},
            {"fraVolUnit", {240, 1560, 5535, 975}},    {"lblVolUnit", {360, 480, 1695, 255}},
            {"Text1", {240, 2760, 2175, 375}},         {"CancelButton", {3360, 2760, 1215, 375}},
            {"OKButton", {4680, 2760, 1215, 375}}};
        for (const auto& [name, rect] : places) {
            QCOMPARE(testing::childGeometry(dialog, name), testing::placed(dialog, rect));
        }
        // Three steps from the OK button give four names. Of the options only the checked one is a
        // tab stop; the arrow keys reach the other two.
        QCOMPARE(testing::tabChain(&child<QPushButton>(dialog, "OKButton"), 3),
                 (QStringList{"OKButton", "CancelButton", "optElevUnit_0", "Text1"}));
    }
};

}  // namespace tavmeli

// The class with Q_OBJECT stands in a .cpp file, so the generated .moc has to be included here,
// after the class.
QTEST_MAIN(tavmeli::UnitsWindowTest)
#include "UnitsDialogTest.moc"
