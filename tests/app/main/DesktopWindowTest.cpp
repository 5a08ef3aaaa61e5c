// The main window as a desktop program: its title and the close question, the status bar,
// menus and keys.
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest>
#include <optional>

#include "../ImportSteps.h"
#include "DesktopTestSupport.h"
#include "TabWalk.h"
#include "app/main/UserGuideWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "support/WriteFailure.h"

using tavmeli::testing::child;
using tavmeli::testing::kProgram;
using tavmeli::testing::newAndImport;
using tavmeli::testing::openThroughDialog;
using tavmeli::testing::readFile;
using tavmeli::testing::statusOf;
using tavmeli::testing::writeCurve;

namespace tavmeli {
namespace {

// Every action of the menu and its submenus, with the menu it is in.
void collectActions(QMenu* menu, QList<QPair<QMenu*, QAction*>>& into) {
    // A submenu's own entry is listed under the menu that holds it, and its entries under the
    // submenu, so each letter is compared with those it competes with on screen. Separators have
    // no text to carry a letter and are left out.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        into.append({menu, action});
        if (action->menu() != nullptr) {
            collectActions(action->menu(), into);
        }
    }
}

// Gives the letter after the first single ampersand, in lower case so that &S and &s count as the
// same key. A doubled ampersand is a literal one and is skipped as a pair: in "Save && E&xit" the
// scan passes both at 5 and 6, then finds the one at 9 and returns x. The loop stops one short of
// the end, so text[i + 1] exists; an empty text or a lone trailing ampersand gives a null QChar.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&')) {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

}  // namespace

// Each test builds its own TestApp, so project files, queued answers and recorded messages do not
// pass from one test to the next. Dialogs and questions are answered by fakes: a test queues the
// answer, acts on the window, waits for background work where a file is read or written, and then
// checks both the window and what the fakes recorded.
class DesktopWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void titleNamesTheFileAndMarksUnsavedChanges() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QCOMPARE(main.windowTitle(), kProgram);
        QVERIFY(!main.isWindowModified());

        const QString lake = app.pathInFolder(QStringLiteral("lake.acv"));
        newAndImport(app, main, lake);
        // windowTitle() returns the text with its [*] placeholder still in it. Qt draws the
        // asterisk there only while the window is marked modified, so the mark itself is checked
        // through isWindowModified().
        QCOMPARE(main.windowTitle(), QStringLiteral("lake.acv[*] \u2013 ") + kProgram);
        QVERIFY(main.isWindowModified());
        QCOMPARE(statusOf(main), QStringLiteral("Imported 25 rows from the report"));

        child<QAction>(main, "mnuFileSave").trigger();
        testing::waitForWork(app);
        QVERIFY(!main.isWindowModified());
        QCOMPARE(statusOf(main), QStringLiteral("Saved lake.acv: 25 rows"));

        const QString other = writeCurve(app, QStringLiteral("other.acv"));
        openThroughDialog(app, main, other);
        QCOMPARE(main.windowTitle(), QStringLiteral("other.acv[*] \u2013 ") + kProgram);
        QVERIFY(!main.isWindowModified());
        QCOMPARE(statusOf(main), QStringLiteral("Opened other.acv: 3 rows"));

        // Opening shows the hourglass while it reads and ends with the normal pointer.
        QVERIFY(std::find(app.pointer.history.begin(), app.pointer.history.end(),
                          MousePointerShape::Hourglass) != app.pointer.history.end());
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
    }

    // Both ways out, the close box and Exit, must behave alike. The window closes after Discard or
    // a Save that worked; the file is written only by the latter. A Save that fails counts as
    // Cancel for the window: it stays open with its changes.
    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("exitMenu");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("saveFails");
        const auto save = static_cast<int>(UnsavedChangesAnswer::Save);
        const auto discard = static_cast<int>(UnsavedChangesAnswer::Discard);
        const auto cancel = static_cast<int>(UnsavedChangesAnswer::Cancel);
        QTest::newRow("close box, Save") << false << save << true << true << false;
        QTest::newRow("close box, Save fails") << false << save << false << false << true;
        QTest::newRow("close box, Discard") << false << discard << true << false << false;
        QTest::newRow("close box, Cancel") << false << cancel << false << false << false;
        QTest::newRow("Exit, Save") << true << save << true << true << false;
        QTest::newRow("Exit, Save fails") << true << save << false << false << true;
        QTest::newRow("Exit, Discard") << true << discard << true << false << false;
        QTest::newRow("Exit, Cancel") << true << cancel << false << false << false;
    }

    void closingAsksAboutUnsavedChanges() {
        QFETCH(bool, exitMenu);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        QFETCH(bool, saveFails);
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QString lake = app.pathInFolder(QStringLiteral("lake.acv"));
        // Engaged only for the rows where the save must fail. It lives in the test's scope, not in
        // the if below, because the failing folder has to last through the close and the checks
        // after it.
        std::optional<testing::WriteFailure> failure;
        if (saveFails) {
            // The target already holds 6 bytes, so the failed save has something it could damage.
            // Where this failure cannot be set up, the row is skipped with the reason instead of
            // passing without a test.
            failure.emplace(testing::WriteFailureKind::ReadOnlyFolder, QStringLiteral("lake.acv"),
                            QByteArray("1,2,\r\n"));
            if (!failure->available()) {
                QSKIP(qPrintable(failure->whyUnavailable()));
            }
            lake = failure->filePath();
        }
        newAndImport(app, main, lake);
        // Sampled when the window reports that it is closing, to prove that the file was complete
        // by then and not just at the end of the test. QFile::size() is 0 for a missing file and 6
        // for the one set up above, so only the imported curve passes 100.
        bool fileInPlaceAtClose = false;
        connect(&main, &MainWindow::closing, this,
                [&] { fileInPlaceAtClose = QFile(lake).size() > 100; });
        // Queued before the close, since the question is asked while the close is being handled.
        app.messages.unsavedChangesAnswers.push_back(static_cast<UnsavedChangesAnswer>(answer));
        if (exitMenu) {
            child<QAction>(main, "mnuFileExit").trigger();
        } else {
            main.close();
        }
        if (static_cast<UnsavedChangesAnswer>(answer) == UnsavedChangesAnswer::Save) {
            // The file is written in the background; the window waits for it.
            QVERIFY(app.windows().isOpen<MainWindow>());
        }
        testing::waitForWork(app);
        QCOMPARE(app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(app.messages.unsavedChangesQuestions[0].contains(QStringLiteral("lake.acv")));
        QCOMPARE(!app.windows().isOpen<MainWindow>(), closed);
        QCOMPARE(fileInPlaceAtClose, closed && written);
        // In the failing rows the file was there from the start, so its existence would prove
        // nothing; its content is checked instead. In the others it exists only if Save wrote it,
        // since New just names the file.
        if (saveFails) {
            QCOMPARE(app.messages.texts(), QStringList{QStringLiteral("Error saving data ")});
            QCOMPARE(failure->leftAsItWas(), QString());
        } else {
            QCOMPARE(QFile::exists(lake), written);
        }
        if (!closed) {
            QVERIFY(main.isWindowModified());
        }
    }

    void closingWithoutChangesOrWithAFailedSaveAsAsksRight() {
        {
            // Nothing unsaved: no question.
            testing::TestApp app;
            MainWindow& main = app.windows().show<MainWindow>();
            openThroughDialog(app, main, writeCurve(app, QStringLiteral("a.acv")));
            main.close();
            QVERIFY(app.messages.unsavedChangesQuestions.isEmpty());
            QVERIFY(!app.windows().isOpen<MainWindow>());
        }
        {
            // An opened curve changed by an import is saved with Save Data As; cancelling its
            // dialog keeps the window open with the changes.
            testing::TestApp app;
            MainWindow& main = app.windows().show<MainWindow>();
            newAndImport(app, main, app.pathInFolder(QStringLiteral("new.acv")));
            openThroughDialog(app, main, writeCurve(app, QStringLiteral("a.acv")));
            // The opened curve has to start out unmodified, so that the change seen after the
            // wizard can only come from the second import.
            QVERIFY(!main.isWindowModified());
            child<QAction>(main, "mnuDownloadTerramodel").trigger();
            // No report path is typed this time: the page must still hold the one from the import
            // in newAndImport().
            QTest::mouseClick(&child<QPushButton>(*app.windows().find<ReportFilePage>(), "cmdNext"),
                              Qt::LeftButton);
            testing::waitForWork(app);
            QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                              Qt::LeftButton);
            testing::waitForWork(app);
            QTest::mouseClick(
                &child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                Qt::LeftButton);
            testing::waitForWork(app);
            QVERIFY(main.isWindowModified());
            app.messages.unsavedChangesAnswers.push_back(UnsavedChangesAnswer::Save);
            // Earlier steps have already asked for files, so the count is taken right before the
            // close. Exactly one more request, titled Save File As, shows that Save asked for a
            // new name. The bytes compared at the end show that the opened file was not written
            // over.
            const auto dialogs = app.fileDialogs.requests.size();
            app.fileDialogs.cancel();
            main.close();
            QCOMPARE(app.fileDialogs.requests.size(), dialogs + 1);
            QCOMPARE(app.fileDialogs.requests.back().title, QStringLiteral("Save File As"));
            QVERIFY(app.windows().isOpen<MainWindow>());
            QCOMPARE(readFile(app.pathInFolder(QStringLiteral("a.acv"))),
                     QByteArray("1,10,\r\n2,20,\r\n3,30,\r\n"));
        }
    }

    void everyMenuEntryHasAMnemonicAndTheStandardShortcuts() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QMenuBar* bar = main.menuBar();
        QList<QChar> barKeys;
        QList<QPair<QMenu*, QAction*>> entries;
        for (QAction* top : bar->actions()) {
            const QChar key = mnemonicOf(top->text());
            QVERIFY2(!key.isNull(), qPrintable(top->text()));
            QVERIFY2(!barKeys.contains(key), qPrintable(top->text()));
            barKeys << key;
            if (top->menu() != nullptr) {
                collectActions(top->menu(), entries);
            }
        }
        // Letters must be unique only within one menu, as just one menu's entries compete for a
        // key at a time. The bar has its own list above for the same reason.
        QMap<QMenu*, QList<QChar>> keysPerMenu;
        for (const auto& [menu, action] : entries) {
            // The placeholder of an empty recent list is disabled and cannot be chosen, so it
            // needs no letter.
            if (!action->isEnabled() && action->objectName() == QStringLiteral("recentFileNone")) {
                continue;
            }
            const QChar key = mnemonicOf(action->text());
            QVERIFY2(!key.isNull(), qPrintable(action->text()));
            QVERIFY2(!keysPerMenu[menu].contains(key), qPrintable(action->text()));
            keysPerMenu[menu] << key;
        }
        // The Help menu stands right before About, which stays the last entry.
        const QList<QAction*> top = bar->actions();
        QCOMPARE(top.back()->objectName(), QStringLiteral("mnuAbout"));
        QCOMPARE(top[top.size() - 2]->menu()->objectName(), QStringLiteral("mnuHelp"));

        const QList<QPair<const char*, QKeySequence>> shortcuts{
            {"mnuFileNew", QKeySequence(QStringLiteral("Ctrl+N"))},
            {"mnuFileOpen", QKeySequence(QStringLiteral("Ctrl+O"))},
            {"mnuFileSave", QKeySequence(QStringLiteral("Ctrl+S"))},
            {"mnuFileSaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
            {"mnuFileExit", QKeySequence(QStringLiteral("Ctrl+Q"))},
            {"mnuHelpUserGuide", QKeySequence(QStringLiteral("F1"))},
        };
        // Compares only the assigned sequences; shortcutsReachTheirCommands() presses some of
        // them.
        for (const auto& [name, sequence] : shortcuts) {
            QCOMPARE(child<QAction>(main, name).shortcut(), sequence);
        }
    }

    // The last column is the object name of the top-level window that the entry must bring up.
    void menuMnemonicsOpenTheirEntries_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("entryKey");
        QTest::addColumn<QString>("window");
        QTest::newRow("Alt+F, H") << int(Qt::Key_F) << int(Qt::Key_H) << "frmRDProp";
        QTest::newRow("Alt+F, M") << int(Qt::Key_F) << int(Qt::Key_M) << "dlgUnits";
        QTest::newRow("Alt+H, U") << int(Qt::Key_H) << int(Qt::Key_U) << "userGuideWindow";
    }
    // As the operator types them: Alt and the menu's letter, then the entry's letter.
    void menuMnemonicsOpenTheirEntries() {
        QFETCH(int, menuKey);
        QFETCH(int, entryKey);
        QFETCH(QString, window);
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        // Menu letters work only in the active window, and activation may come from the window
        // system with a delay.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto key = [](int k) { return static_cast<Qt::Key>(k); };
        QTest::keyClick(&main, key(menuKey), Qt::AltModifier);
        // The second key goes to the popup itself, because QTest sends a key to the widget it is
        // given. The menu must therefore be open before the key is sent.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 60000);
        QTest::keyClick(QApplication::activePopupWidget(), key(entryKey));
        QTRY_VERIFY_WITH_TIMEOUT(testing::topLevel(qPrintable(window)) != nullptr &&
                                     testing::topLevel(qPrintable(window))->isVisible(),
                                 60000);
    }

    void shortcutsReachTheirCommands() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main, 60000));
        // No file is queued for this dialog: the recorded request alone proves that the key
        // reached Open.
        QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(app.fileDialogs.requests.size(), std::size_t{1});
        QCOMPARE(app.fileDialogs.requests.back().title, QStringLiteral("Open File"));
        QTest::keyClick(&main, Qt::Key_F1);
        UserGuideWindow* guide = app.windows().find<UserGuideWindow>();
        QVERIFY(guide != nullptr && guide->isVisible());
        const QString shown = child<QTextBrowser>(*guide, "userGuideText").toPlainText();
        QVERIFY(shown.contains(QStringLiteral("Keyboard")));
        QVERIFY(shown.contains(QStringLiteral("Ctrl+Shift+S")));
        QVERIFY(!shown.contains(QStringLiteral("## ")));  // shown formatted, not as source
        QVERIFY(QTest::qWaitForWindowActive(guide, 60000));
        // The key is sent to the text browser, not to the window, so Escape must close the guide
        // even from inside its text.
        QTest::keyClick(&child<QTextBrowser>(*guide, "userGuideText"), Qt::Key_Escape);
        QVERIFY(!app.windows().isOpen<UserGuideWindow>());
        // The guide had taken the activation, and Ctrl+Q needs the main window active again.
        // Nothing is unsaved here, so the window closes at once, without a question or background
        // work to wait for.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main, 60000));
        QTest::keyClick(&main, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!app.windows().isOpen<MainWindow>());
    }

    void enterInTheLevelBoxAndOnAFocusedButtonGetsTheVolume() {
        testing::TestApp app;
        // With another decimal separator neither the typed 1.5 nor the expected 15.000 would hold.
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("q.acv")));
        auto& level = child<QLineEdit>(main, "txtElevUser");
        auto& volume = child<QLineEdit>(main, "txtVolume");
        auto& getVolume = child<QPushButton>(main, "cmdGetVolume");
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main, 60000));
        level.setFocus();
        // Levels between rows are interpolated: 1.5 lies halfway from 1 to 2, so the volume is 10
        // + 0.5 * (20 - 10) = 15. Each query below expects a different volume, so an answer left
        // from the query before cannot pass.
        QTest::keyClicks(&level, QStringLiteral("1.5"));
        QTest::keyClick(&level, Qt::Key_Return);
        QCOMPARE(volume.text(), QStringLiteral("15.000"));
        level.setText(QStringLiteral("2.5"));
        getVolume.setFocus();
        // Outside a dialog a QPushButton answers Space but by default not Return, so this needs
        // handling of its own. The keypad's Enter is a separate key in Qt and is tried as well.
        QTest::keyClick(&getVolume, Qt::Key_Return);
        QCOMPARE(volume.text(), QStringLiteral("25.000"));
        level.setText(QStringLiteral("2"));
        QTest::keyClick(&getVolume, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(volume.text(), QStringLiteral("20.000"));
        // The level 3 is the curve's last row, so the upper limit itself must still be accepted.
        level.setText(QStringLiteral("3"));
        QTest::keyClick(&getVolume, Qt::Key_Space);
        QCOMPARE(volume.text(), QStringLiteral("30.000"));
        QVERIFY(app.messages.shown.empty());
    }

    void tabWalksEveryControlOfTheMainWindowAndComesBack() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("t.acv")));
        // The walk would find no faults in an empty list, so the number of controls is checked
        // first.
        QVERIFY(testing::tabControls(main).size() > 8);
        const QStringList faults = testing::tabWalkFaults(main);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void theStatusBarCoversNothingOfTheWorkPanel() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        // A window in its normal state can take the sizes set below.
        main.showNormal();
        for (const QSize size : {QSize(1100, 760), QSize(1280, 1000)}) {
            main.resize(size);
            // The window system may apply the new size later. The events handled after it let the
            // layout settle before positions are read.
            QTRY_COMPARE_WITH_TIMEOUT(main.size(), size, 60000);
            QCoreApplication::processEvents();
            const auto& panel = child<QWidget>(main, "FrameTES");
            const auto& query = child<QWidget>(main, "FrameTESInterpolate");
            const QStatusBar& status = child<QStatusBar>(main, "statusBar");
            QVERIFY(status.isVisible());
            // Both bottoms are mapped into the main window's coordinates, the ones status.y()
            // uses. y = height is the first pixel below the frame, so equality means touching
            // without overlap: a frame at 40 with height 660 ends at 700, and a status bar
            // starting at 700 is allowed.
            const int panelBottom = panel.mapTo(&main, QPoint(0, panel.height())).y();
            const int queryBottom = query.mapTo(&main, QPoint(0, query.height())).y();
            QVERIFY2(panelBottom <= status.y(), qPrintable(QString::number(panelBottom)));
            QVERIFY(queryBottom <= status.y());
        }
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::DesktopWindowTest)
#include "DesktopWindowTest.moc"
