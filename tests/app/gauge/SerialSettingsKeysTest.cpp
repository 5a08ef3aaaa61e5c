/*
 * Sends key presses to the serial settings dialog and checks where the focus lands, what text the
 * boxes hold and which messages were shown. Qt Test runs the private slots as tests and feeds a
 * test the rows from the slot that has its name plus _data. Every test builds its own DialogApp,
 * so no focus, text or message carries over from one row to the next. The key and typed helpers
 * take no target, so a test sets the focus first or relies on where the dialog puts it.
 */
#include <QtTest>

#include "SerialSettingsDialogApp.h"

namespace tavmeli {

using namespace serialSettingsTesting;

// The serial settings dialog's keyboard: arrow keys between the boxes, the number-only boxes and
// the tab order.
class SerialSettingsKeysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void arrowKeysWalkTheBoxesInScreenOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QTest::newRow("Port down") << "cboPort" << down << "cboBRate";
        QTest::newRow("Baud Rate down") << "cboBRate" << down << "cboDBits";
        QTest::newRow("Data Bits down") << "cboDBits" << down << "cboParity";
        QTest::newRow("Parity down") << "cboParity" << down << "cboSBits";
        QTest::newRow("Stop Bits down") << "cboSBits" << down << "cboFControl";
        // The walk does not wrap: Down in the last box and Up in the first leave the focus where
        // it is.
        QTest::newRow("Flow Control down") << "cboFControl" << down << "cboFControl";
        QTest::newRow("Port up") << "cboPort" << up << "cboPort";
        QTest::newRow("Baud Rate up") << "cboBRate" << up << "cboPort";
        QTest::newRow("Parity up") << "cboParity" << up << "cboDBits";
        QTest::newRow("Stop Bits up") << "cboSBits" << up << "cboParity";
        QTest::newRow("Flow Control up") << "cboFControl" << up << "cboSBits";
    }
    void arrowKeysWalkTheBoxesInScreenOrder() {
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        DialogApp d;
        d.box(from)->setFocus();
        // The caret starts at 1 so that the later check for 0 proves the arrival moved it. When
        // the focus stays put there is no arrival, and the caret is not checked.
        d.box(to)->lineEdit()->setCursorPosition(1);
        key(static_cast<Qt::Key>(arrow));
        QVERIFY(d.box(to)->hasFocus());
        if (to != from) {
            QCOMPARE(d.box(to)->lineEdit()->cursorPosition(), 0);
        }
    }

    void arrowKeyStillActsInItsOwnBox() {
        DialogApp d;
        // No focus is set here: the key reaches Port because the dialog opens with the focus
        // there. The one press both steps Port from COM1 to COM2 and moves on to Baud Rate.
        key(Qt::Key_Down);
        QVERIFY(d.box("cboBRate")->hasFocus());
        QCOMPARE(d.box("cboPort")->currentText(), QStringLiteral("COM2"));
    }

    void numberOnlyCheck_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("result");
        QTest::newRow("letter in Baud Rate") << "cboBRate"
                                             << "x" << 1 << "x";
        QTest::newRow("digits in Baud Rate") << "cboBRate"
                                             << "0123456789" << 0 << "96000123456789";
        QTest::newRow("point in Stop Bits") << "cboSBits"
                                            << "." << 1 << ".";
        // The point draws the one warning and replaces what stood in the box, the typed 1
        // included; the 5 then follows it, which leaves ".5".
        QTest::newRow("1.5 typed in Stop Bits") << "cboSBits"
                                                << "1.5" << 1 << ".5";
        QTest::newRow("blank in Data Bits") << "cboDBits"
                                            << " " << 1 << " ";
        QTest::newRow("letter in Port") << "cboPort"
                                        << "x" << 0 << "COM1x";
        QTest::newRow("letter in Parity") << "cboParity"
                                          << "x" << 0 << "Nonex";
    }
    void numberOnlyCheck() {
        QFETCH(QString, box);
        QFETCH(QString, typedText);
        QFETCH(int, warnings);
        QFETCH(QString, result);
        DialogApp d;
        QComboBox* target = d.box(box);
        target->setFocus();
        // The caret goes to the end without a selection, so accepted digits are appended: 9600
        // becomes 96000123456789.
        target->lineEdit()->end(false);
        typed(typedText);
        QCOMPARE(d.app.messages.shown.size(), std::size_t(warnings));
        for (const auto& shown : d.app.messages.shown) {
            QCOMPARE(shown.text, kNumberOnly);
            QCOMPARE(shown.icon, MessageIcon::Exclamation);
        }
        QCOMPARE(target->currentText(), result);
        QVERIFY(target->hasFocus());
    }

    void backspaceAndListChoicePassWithoutWarning() {
        DialogApp d;
        d.box("cboSBits")->setFocus();
        d.box("cboSBits")->lineEdit()->end(false);
        key(Qt::Key_Backspace);
        QCOMPARE(d.box("cboSBits")->currentText(), QString());
        // "1.5" contains a point, which draws a warning when typed but none when it comes from the
        // list.
        d.box("cboSBits")->setCurrentIndex(1);
        QCOMPARE(d.box("cboSBits")->currentText(), QStringLiteral("1.5"));
        QVERIFY(d.app.messages.shown.empty());
    }

    void tabOrderRunsFromTheTabsThroughTheButtonsToTheBoxes() {
        DialogApp d;
        // Tab skips disabled widgets, so Apply has to be enabled to appear in the order.
        d.button("cmdApply")->setEnabled(true);
        d.tabs()->setFocus();
        QStringList visited;
        for (int i = 0; i < 10; ++i) {
            key(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The focus may sit on an unnamed inner widget; the nearest named parent stands for
            // it.
            while (focus && focus->objectName().isEmpty()) {
                focus = focus->parentWidget();
            }
            visited << (focus ? focus->objectName() : QString());
        }
        // Ten presses cover three buttons and six boxes and end back on the tab bar, which shows
        // that the order is a closed ring.
        QCOMPARE(visited, (QStringList{"cmdCancel", "cmdApply", "cmdOK", "cboBRate", "cboFControl",
                                       "cboSBits", "cboParity", "cboDBits", "cboPort",
                                       "qt_tabwidget_tabbar"}));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::SerialSettingsKeysTest)
#include "SerialSettingsKeysTest.moc"
