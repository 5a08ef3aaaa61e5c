/*
 * Drives the About dialog through the real menu action and checks its look, its ways of closing
 * and its system information button. Tests that open the dialog build their own TestApp, whose
 * fakes hold the registry values, the program files, the started programs and the messages shown.
 * The fake registry is filled before the button is pressed, and the outcome is then read back from
 * the started programs or the messages. Slots with a matching _data slot run once per row, and the
 * row's number picks the case in a switch.
 */
#include <QtTest>

#include "DialogTestSupport.h"
#include "app/dialogs/AboutDialog.h"
#include "app/main/MainWindow.h"
#include "platform/NoRegistrySystemInfo.h"
#include "platform/SystemInfoLookup.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {

class AboutBoxTest : public QObject {
    Q_OBJECT

    static AboutDialog& openAbout(testing::TestApp& app) {
        // The dialog is looked up straight after the trigger, so the action has to open it and
        // return without waiting for it to be closed.
        child<QAction>(app.windows().instance<MainWindow>(), "mnuAbout").trigger();
        AboutDialog* box = app.windows().find<AboutDialog>();
        Q_ASSERT(box);
        return *box;
    }

    static const QString& unavailable() {
        static const QString text =
            QStringLiteral("System Information Is Unavailable At This Time");
        return text;
    }

  private Q_SLOTS:
    void loadSetsCaptionAndVersion() {
        testing::TestApp app;
        AboutDialog& box = openAbout(app);
        QVERIFY(box.isVisible());
        QCOMPARE(box.windowTitle(), QStringLiteral("About Tavmeli"));
        QCOMPARE(child<QLabel>(box, "lblTitle").text(), QStringLiteral("Tavmeli"));
        QCOMPARE(child<QLabel>(box, "lblVersion").text(), QStringLiteral("Version 1.1.10"));
        QCOMPARE(child<QLabel>(box, "lblDescription").text(),
                 QStringLiteral("Automated system to generate Elevation - Storage curve and "
                                "interactively show the current reservoir storage capacity!"));
        QCOMPARE(child<QPushButton>(box, "cmdSysInfo").text(), QStringLiteral("&System Info..."));
        QCOMPARE(child<QLabel>(box, "picIcon").size(), QSize(112, 47));
        // Sizes are compared in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips,
        // so 6510 by 3555 is 434 by 237 pixels.
        QCOMPARE(geometryTwips(box).width, 6510);
        QCOMPARE(geometryTwips(box).height, 3555);
        QCOMPARE(box.pos(), QPoint(toPixelsX(box, 2340), toPixelsY(box, 1935)));
        // The description wraps onto two lines.
        const QLabel& description = child<QLabel>(box, "lblDescription");
        const int lineHeight = description.fontMetrics().lineSpacing();
        // The division drops any remainder, so a few extra pixels beyond two full lines still
        // count as 2.
        QCOMPARE(description.heightForWidth(description.width()) / lineHeight, 2);
    }

    // Qt Test pairs this slot with the one of the same name without _data. The numbers must match
    // the cases of the switch there, where 3 is taken by the default branch.
    void okEnterEscapeAndCloseBoxUnload_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Esc") << 2;
        QTest::newRow("close box") << 3;
    }
    void okEnterEscapeAndCloseBoxUnload() {
        QFETCH(int, way);
        testing::TestApp app;
        AboutDialog& box = openAbout(app);
        QLabel& logo = child<QLabel>(box, "picIcon");
        // With the focus on the logo, which is no button, Enter and Esc have to be handled by the
        // dialog itself and not by a focused button.
        logo.setFocus();
        switch (way) {
            case 0:
                QTest::mouseClick(&child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(&logo, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(&logo, Qt::Key_Escape);
                break;
            default:
                box.close();
                break;
        }
        // The dialog must be gone from the open windows and not just hidden. The references to the
        // box and its logo are not used after this point.
        QVERIFY(!app.windows().isOpen<AboutDialog>());
        QVERIFY(app.messages.shown.empty());
    }

    // Row 0 matches no case of its own in the switch and leaves the fake system as it was built.
    void everyFailureShowsTheOneMessage_data() {
        QTest::addColumn<int>("setUp");
        QTest::newRow("no key") << 0;
        QTest::newRow("registered tool does not start") << 1;
        QTest::newRow("no program file in the shared folder") << 2;
        QTest::newRow("value without data") << 3;
    }
    void everyFailureShowsTheOneMessage() {
        QFETCH(int, setUp);
        testing::TestApp app;
        testing::FakeSystemInfo& system = app.systemInfo;
        switch (setUp) {
            case 1:
                system.setText(kSystemInfoToolKey, kSystemInfoToolPathValue,
                               "C:\\Tools\\msinfo32.exe");
                system.startSucceeds = false;
                break;
            case 2:
                // The shared folder is registered but no file is added to the fake's files, so the
                // lookup has a folder and no program in it.
                system.setText(kSharedToolsLocationKey, kSharedToolsLocationValue, "C:\\Shared");
                break;
            case 3:
                // The value exists with the text type but holds no data, which differs from row 0,
                // where nothing is registered.
                system.setValue(kSystemInfoToolKey, kSystemInfoToolPathValue,
                                {RegistryType::Text, {}});
                break;
            default:
                break;
        }
        AboutDialog& box = openAbout(app);
        QTest::mouseClick(&child<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);
        // Comparing the whole list demands exactly one message. A mismatch ends the test here, so
        // the indexing of the first message below never meets an empty list.
        QCOMPARE(app.messages.texts(), QStringList{unavailable()});
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::None);
        QCOMPARE(app.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(box.isVisible());
    }

    void systemInfoStartsTheRegisteredTool() {
        testing::TestApp app;
        // The shared folder is joined with the program's file name, so both the registry value and
        // the file at the joined path are needed for a start.
        app.systemInfo.setText(kSharedToolsLocationKey, kSharedToolsLocationValue, "C:\\Shared");
        app.systemInfo.files.insert("C:\\Shared\\MSINFO32.EXE");
        AboutDialog& box = openAbout(app);
        // Alt+S, the button's access key, presses it the way a click does, a moment later.
        QPushButton& ok = child<QPushButton>(box, "cmdOK");
        QVERIFY(testing::focusIn(&ok));
        QTest::keyClick(&ok, Qt::Key_S, Qt::AltModifier);
        // The start is polled for up to 60 seconds because the access key's press takes effect
        // later. The list must hold the one path, so a second start would fail too.
        QTRY_COMPARE_WITH_TIMEOUT(app.systemInfo.started,
                                  (std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"}), 60000);
        QVERIFY(app.messages.shown.empty());
    }

    void onThisSystemNoToolIsFound() {
        NoRegistrySystemInfo system;
        QVERIFY(!system.openKeyForReading(RegistryRoot::LocalMachine,
                                          "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"));
        QVERIFY(!system.startProgram("/bin/true"));
    }

    // Two Tab presses give three names, since the chain begins with the button it starts from.
    void tabOrder() {
        testing::TestApp app;
        AboutDialog& box = openAbout(app);
        QVERIFY(child<QPushButton>(box, "cmdOK").isDefault());
        QCOMPARE(testing::tabChain(&child<QPushButton>(box, "cmdOK"), 2),
                 (QStringList{"cmdOK", "picIcon", "cmdSysInfo"}));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::AboutBoxTest)
#include "AboutDialogTest.moc"
