/*
 * Drives the serial settings dialog with mouse and keys and checks what reaches a fake serial
 * port. DialogApp shows the dialog through the window registry; tests type into its boxes, press
 * OK, Apply or Cancel, and read back the port's number, line settings and flow control. Both OK
 * and Apply act on an open port alone, so tests that expect a change open the port first. Typed
 * keys go to the widget with the focus, so the dialog has to be the active window.
 */
#include <QLabel>
#include <QtTest>

#include "SerialSettingsDialogApp.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

using namespace serialSettingsTesting;

// Each test starts with a fresh DialogApp, so the port and the box texts are back at their
// starting state.
class SerialSettingsDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadSetsCaptionTextsAndLists() {
        DialogApp d;
        QCOMPARE(d.dialog->windowTitle(), QStringLiteral("Real-time elevation via comm. port"));
        QCOMPARE(d.tabs()->tabText(0), QStringLiteral("Comm. port properties"));
        QCOMPARE(d.tabs()->tabText(1), QStringLiteral("Data logger"));
        QCOMPARE(d.tabs()->currentIndex(), 0);
        // "None" for parity and flow control is in neither list checked below. The boxes are
        // editable, so they can hold a text that is not one of their items.
        QCOMPARE(d.texts(), kLoadTexts);
        QCOMPARE(items(d.box("cboPort")), (QStringList{"COM1", "COM2", "COM3", "COM4"}));
        QCOMPARE(items(d.box("cboBRate")),
                 (QStringList{"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200",
                              "28800", "38400", "56000", "57600", "115200", "128000", "256000"}));
        QCOMPARE(items(d.box("cboDBits")), (QStringList{"4", "5", "6", "7", "8"}));
        QCOMPARE(items(d.box("cboParity")), (QStringList{"Even", "Odd", "Mark", "Space"}));
        QCOMPARE(items(d.box("cboSBits")), (QStringList{"1", "1.5", "2"}));
        QCOMPARE(items(d.box("cboFControl")), (QStringList{"RTS", "RTS Xon / Xoff", "Xon / Xoff"}));
        QVERIFY(!d.button("cmdApply")->isEnabled());
        QVERIFY(d.button("cmdOK")->isDefault());
        QVERIFY(d.box("cboPort")->hasFocus());
        // The port object exists as soon as the dialog is loaded, but loading does not open it.
        QVERIFY(!d.port().isOpen());
    }

    // The settings text is built as baud rate, first letter of the parity, data bits and stop
    // bits: 4800, Even, 7 and 2 give "4800,E,7,2". An empty list or text means that the boxes keep
    // what loading put there.
    void okAppliesTheBoxesToAnOpenPortAndLeavesItClosed_data() {
        QTest::addColumn<QStringList>("boxes");  // Port, Baud Rate, Data Bits, Parity, Stop Bits
        QTest::addColumn<QString>("flowControl");
        QTest::addColumn<int>("portNumber");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<SerialFlowControl>("portFlowControl");
        QTest::newRow("load texts") << QStringList{} << QString() << 1
                                    << QStringLiteral("9600,N,8,1") << SerialFlowControl::None;
        QTest::newRow("COM3") << QStringList{"COM3", "4800", "7", "Even", "2"}
                              << QStringLiteral("RTS") << 3 << QStringLiteral("4800,E,7,2")
                              << SerialFlowControl::RtsCts;
        // The port number is the single character after "COM", so "COM12" gives 1 and not 12.
        QTest::newRow("COM12 counts its fourth character")
            << QStringList{"COM12", "19200", "8", "Odd", "1"} << QStringLiteral("Xon / Xoff") << 1
            << QStringLiteral("19200,O,8,1") << SerialFlowControl::XonXoff;
        // "Hardware" is not one of the known choices. The port keeps the XonXoff it was given
        // before the click, and no message appears.
        QTest::newRow("unknown flow control leaves the port's")
            << QStringList{"COM2", "9600", "8", "Mark", "1"} << QStringLiteral("Hardware") << 2
            << QStringLiteral("9600,M,8,1") << SerialFlowControl::XonXoff;
    }
    void okAppliesTheBoxesToAnOpenPortAndLeavesItClosed() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, flowControl);
        QFETCH(int, portNumber);
        QFETCH(QString, settings);
        QFETCH(SerialFlowControl, portFlowControl);
        DialogApp d;
        // Starts from a value other than None, so that the first row can show None being applied
        // and the last row can show the old value being kept.
        d.port().setFlowControl(SerialFlowControl::XonXoff);
        QVERIFY(d.port().open());
        // The order must match the order of the texts in the rows, since both are walked with one
        // index.
        const char* names[] = {"cboPort", "cboBRate", "cboDBits", "cboParity", "cboSBits"};
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            d.replace(d.box(QString::fromLatin1(names[i])), boxes[i]);
        }
        if (!flowControl.isEmpty()) {
            d.replace(d.box("cboFControl"), flowControl);
        }
        QTest::mouseClick(d.button("cmdOK"), Qt::LeftButton);
        QVERIFY(d.app.messages.shown.empty());
        QCOMPARE(d.port().portNumber(), portNumber);
        QCOMPARE(d.port().lineSettings(), settings);
        QCOMPARE(d.port().flowControl(), portFlowControl);
        QVERIFY(!d.port().isOpen());
        // OK applies the settings but does not hide the dialog.
        QVERIFY(d.dialog->isVisible());
    }

    // The same bad port name is tried with both buttons. "CO" has no fourth character to take a
    // number from; OK reports that and leaves the baud rate alone, while Apply passes over it
    // silently and still sets 1200.
    void okStopsAtTheFirstFailureAndApplyGoesOn() {
        DialogApp d;
        QVERIFY(d.port().open());
        d.replace(d.box("cboPort"), QStringLiteral("CO"));
        d.replace(d.box("cboBRate"), QStringLiteral("1200"));
        QTest::mouseClick(d.button("cmdOK"), Qt::LeftButton);
        QCOMPARE(d.app.messages.texts(), QStringList{kApplyFailed});
        QCOMPARE(d.app.messages.shown.front().icon, MessageIcon::Exclamation);
        QCOMPARE(d.port().lineSettings(), QStringLiteral("9600,N,8,1"));
        // The failed OK did not count as applied, so Apply stays available.
        QVERIFY(d.button("cmdApply")->isEnabled());

        // OK had closed the port before it failed. It is opened again because Apply does nothing
        // to a closed port.
        QVERIFY(d.port().open());
        QTest::mouseClick(d.button("cmdApply"), Qt::LeftButton);
        // Still the one message from OK; Apply added none.
        QCOMPARE(d.app.messages.shown.size(), std::size_t{1});
        QCOMPARE(d.port().portNumber(), 1);
        QCOMPARE(d.port().lineSettings(), QStringLiteral("1200,N,8,1"));
        QVERIFY(!d.port().isOpen());
    }

    // The rows follow the order in which OK works: close the port, set its number, then the line
    // settings, then the flow control. Steps before the failing one are kept and not undone.
    void okWarnsAtTheStepThatFailsAndSkipsTheRest_data() {
        QTest::addColumn<bool>("closeFails");
        QTest::addColumn<QString>("dataBits");
        QTest::addColumn<QString>("flowControl");
        QTest::addColumn<int>("portNumber");  // what the port holds afterwards
        QTest::addColumn<QString>("settings");
        QTest::addColumn<SerialFlowControl>("portFlowControl");
        QTest::newRow("port does not close")
            << true << "7"
            << "RTS" << 1 << "9600,N,8,1" << SerialFlowControl::None;
        // The port is already number 2 when 4 data bits are refused, so the number has changed
        // while settings and flow control have not.
        QTest::newRow("settings refused") << false << "4"
                                          << "RTS" << 2 << "9600,N,8,1" << SerialFlowControl::None;
        // Number and settings went through, as the 7 data bits show; just the flow control keeps
        // its old value.
        QTest::newRow("flow control refused")
            << false << "7"
            << "RTS Xon / Xoff" << 2 << "9600,N,7,1" << SerialFlowControl::None;
    }
    void okWarnsAtTheStepThatFailsAndSkipsTheRest() {
        QFETCH(bool, closeFails);
        QFETCH(QString, dataBits);
        QFETCH(QString, flowControl);
        QFETCH(int, portNumber);
        QFETCH(QString, settings);
        QFETCH(SerialFlowControl, portFlowControl);
        DialogApp d;
        QVERIFY(d.port().open());
        // Set after open() and before the click, so that closing is the first thing to fail.
        d.port().setCloseFails(closeFails);
        d.replace(d.box("cboPort"), QStringLiteral("COM2"));
        d.replace(d.box("cboDBits"), dataBits);
        d.replace(d.box("cboFControl"), flowControl);
        QTest::mouseClick(d.button("cmdOK"), Qt::LeftButton);
        QCOMPARE(d.app.messages.texts(), QStringList{kApplyFailed});
        QCOMPARE(d.port().portNumber(), portNumber);
        QCOMPARE(d.port().lineSettings(), settings);
        QCOMPARE(d.port().flowControl(), portFlowControl);
        // The port stays open just in the row where closing fails; in the others it was closed
        // before the failing step.
        QCOMPARE(d.port().isOpen(), closeFails);
        QVERIFY(d.dialog->isVisible());
    }

    // With the port closed both buttons do nothing to it and give no message. The count of opens
    // shows that they do not open it for a moment either.
    void okAndApplyLeaveAClosedPortAlone() {
        DialogApp d;
        d.replace(d.box("cboPort"), QStringLiteral("COM4"));
        QTest::mouseClick(d.button("cmdOK"), Qt::LeftButton);
        QTest::mouseClick(d.button("cmdApply"), Qt::LeftButton);
        QVERIFY(d.app.messages.shown.empty());
        QCOMPARE(d.port().portNumber(), 1);
        QCOMPARE(d.port().opens(), 0);
    }

    void applyIsEnabledByChangesAndDisabledByApplyAndActivation() {
        DialogApp d;
        d.replace(d.box("cboDBits"), QStringLiteral("7"));
        QVERIFY(d.button("cmdApply")->isEnabled());
        QTest::mouseClick(d.button("cmdApply"), Qt::LeftButton);
        QVERIFY(!d.button("cmdApply")->isEnabled());
        // Apply is disabled after its own click and cannot keep the focus, which goes to OK.
        QVERIFY(d.button("cmdOK")->hasFocus());

        d.box("cboParity")->setFocus();
        // "None" is not an item of the list, so the first press of Down picks the first item,
        // "Even".
        key(Qt::Key_Down);  // a choice from the list
        QCOMPARE(d.box("cboParity")->currentText(), QStringLiteral("Even"));
        QVERIFY(d.button("cmdApply")->isEnabled());

        // A second window takes the activation away, so that the dialog is activated anew. That
        // alone disables Apply and puts the focus back on the first box, although the parity was
        // not applied.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other, 60000));
        d.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.dialog, 60000));
        QVERIFY(!d.button("cmdApply")->isEnabled());
        QVERIFY(d.box("cboPort")->hasFocus());
    }

    // Cancel puts back the texts the boxes had when the dialog was last activated. Apply does not
    // move that point: "COM3" was applied, yet the box returns to "COM1".
    void cancelRestoresTheLastActivationAndHides() {
        DialogApp d;
        d.replace(d.box("cboPort"), QStringLiteral("COM3"));
        d.replace(d.box("cboFControl"), QStringLiteral("RTS"));
        QVERIFY(d.port().open());
        QTest::mouseClick(d.button("cmdApply"), Qt::LeftButton);
        QCOMPARE(d.port().portNumber(), 3);
        QTest::mouseClick(d.button("cmdCancel"), Qt::LeftButton);
        QVERIFY(!d.dialog->isVisible());
        // Cancel just hides the dialog; it stays in the registry and keeps its state for the next
        // showing.
        QVERIFY(d.app.windows().isOpen<SerialSettingsDialog>());
        QCOMPARE(d.texts(), kLoadTexts);
        // What Apply did to the port stays.
        QCOMPARE(d.port().portNumber(), 3);

        d.replace(d.box("cboBRate"), QStringLiteral("300"));
        // Another window is active meanwhile, as the main window would be.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other, 60000));
        d.show();
        // Still one port, and "300" is still in its box: the hidden dialog was shown again and not
        // loaded anew. Its activation has disabled Apply.
        QCOMPARE(d.app.serialPorts.created.size(), std::size_t{1});
        QVERIFY(!d.button("cmdApply")->isEnabled());
        QCOMPARE(d.box("cboBRate")->currentText(), QStringLiteral("300"));
    }

    // Return acts as OK, which fails because "X" has no fourth character. Escape acts as Cancel
    // and brings "COM1" back.
    void escPressesCancelAndEnterPressesOk() {
        DialogApp d;
        QVERIFY(d.port().open());
        d.replace(d.box("cboPort"), QStringLiteral("X"));
        key(Qt::Key_Return);
        QCOMPARE(d.app.messages.texts(), QStringList{kApplyFailed});
        key(Qt::Key_Escape);
        QVERIFY(!d.dialog->isVisible());
        QCOMPARE(d.box("cboPort")->currentText(), QStringLiteral("COM1"));
    }

    // Unlike Cancel, closing the window takes the dialog out of the registry, so the typed "300"
    // is lost and the load texts return.
    void closeBoxUnloadsAndTheNextShowingLoadsAfresh() {
        DialogApp d;
        d.replace(d.box("cboBRate"), QStringLiteral("300"));
        d.dialog->close();
        QVERIFY(!d.app.windows().isOpen<SerialSettingsDialog>());
        // Lets the pending deletion of the closed dialog finish before a new one is made. d.dialog
        // must not be used until show() has set it again.
        testing::flushDeletes();
        d.show();
        QCOMPARE(d.texts(), kLoadTexts);
    }

    void controlsStandAtTheirPlacesInsideTheWindow() {
        DialogApp d;
        QTabWidget* tabs = d.tabs();
        // In twips, from the tab control's corner, as the places on its pages are given.
        const auto place = [tabs](const QWidget* w) {
            // Controls on a page have the page as parent, so their own positions would leave out
            // its offset. mapTo() works because the tab control is an ancestor of each of them.
            const QPoint at = w->mapTo(tabs, QPoint(0, 0));
            return QRect(toTwipsX(*tabs, at.x()), toTwipsY(*tabs, at.y()),
                         toTwipsX(*tabs, w->width()), toTwipsY(*tabs, w->height()));
        };
        // The tab control itself is measured in the window, not in its own corner. A twip is
        // 1/1440 inch, so at 96 dots per inch 120 twips are 8 pixels.
        const TwipsRect tabPlace = geometryTwips(*tabs);
        QCOMPARE(QRect(tabPlace.left, tabPlace.top, tabPlace.width, tabPlace.height),
                 QRect(120, 120, 6255, 4695));
        QVERIFY(d.dialog->rect().contains(tabs->geometry()));
        const std::vector<std::pair<const QWidget*, QRect>> places{
            {&child<QLabel>(*d.dialog, "lblPort"), {480, 1320, 1335, 255}},
            {d.box("cboPort"), {2280, 1320, 1455, 315}},
            {&child<QLabel>(*d.dialog, "lblSBits"), {480, 2760, 1335, 255}},
            {d.box("cboFControl"), {2280, 3120, 1455, 315}},
            {d.button("cmdOK"), {4800, 3120, 1095, 375}},
            {d.button("cmdCancel"), {4800, 4080, 1095, 375}}};
        for (const auto& [widget, rect] : places) {
            QCOMPARE(place(widget), rect);
        }
        // The second page is brought to the front before its box is measured, because a tab
        // control lays out the page it shows.
        tabs->setCurrentIndex(1);
        QCOMPARE(place(d.dataLog()), QRect(240, 600, 5775, 3855));
    }

    // The arrival of text is enough to update the box; no timer is fired and the port is not
    // opened here. The second text replaces the first instead of being added to it.
    void dataLoggerShowsWhatWaitsAtEachPortEvent() {
        DialogApp d;
        d.port().receive(QStringLiteral("ID:01 P(dBar)= 3.487"));
        QCOMPARE(d.dataLog()->text(), QStringLiteral("ID:01 P(dBar)= 3.487"));
        d.port().receive(QStringLiteral("next"));
        QCOMPARE(d.dataLog()->text(), QStringLiteral("next"));
    }
};

}  // namespace tavmeli

// The QApplication made here is what focusWidget() and the window activation in these tests depend
// on.
QTEST_MAIN(tavmeli::SerialSettingsDialogTest)
#include "SerialSettingsDialogTest.moc"
