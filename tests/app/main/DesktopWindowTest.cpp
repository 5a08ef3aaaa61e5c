// The main window as a desktop program: its title, the close question, the status bar, recent
// files, the dialogs' start folder, dropped and named files, menus and keys.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

#include "TabWalk.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "app/main/RecentFiles.h"
#include "app/main/UserGuideWindow.h"
#include "app/splash/SplashScreen.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

const QString kProgram = QStringLiteral("Tavmeli v:1.1.10");

QString writeCurve(testing::TestApp& app, const QString& name,
                   const QByteArray& bytes = "1,10,\r\n2,20,\r\n3,30,\r\n") {
    const QString path = app.pathInFolder(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString statusOf(MainWindow& main) {
    return child<QLabel>(child<QStatusBar>(main, "statusBar"), "statusText").text();
}

void openThroughDialog(testing::TestApp& app, MainWindow& main, const QString& path) {
    app.fileDialogs.choose(path);
    child<QAction>(main, "mnuFileOpen").trigger();
}

// File › New with the given name, then the shipped sample report imported through the wizard.
void newAndImport(testing::TestApp& app, MainWindow& main, const QString& project) {
    app.locale.format = NumberSeparators::point();
    QFile settings(app.pathInFolder(QStringLiteral("settings.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray::fromStdString(formatSettings({15, 29}, {})));
    settings.close();
    app.fileDialogs.choose(project);
    child<QAction>(main, "mnuFileNew").trigger();
    child<QAction>(main, "mnuDownloadTerramodel").trigger();
    ReportFilePage* browse = app.windows().find<ReportFilePage>();
    QVERIFY(browse != nullptr);
    child<QLineEdit>(*browse, "txtFile")
        .setText(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt"));
    QTest::mouseClick(&child<QPushButton>(*browse, "cmdNext"), Qt::LeftButton);
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                      Qt::LeftButton);
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                      Qt::LeftButton);
}

// Drops the URLs on the window; true when it accepted the drag.
bool drop(MainWindow& main, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = main.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &dropped);
    return dropped.isAccepted();
}

// Every action of the menu and its submenus, with the menu it is in.
void collectActions(QMenu* menu, QList<QPair<QMenu*, QAction*>>& into) {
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
        QCOMPARE(main.windowTitle(), QStringLiteral("lake.acv[*] \u2013 ") + kProgram);
        QVERIFY(main.isWindowModified());
        QCOMPARE(statusOf(main), QStringLiteral("Imported 25 rows from the report"));

        child<QAction>(main, "mnuFileSave").trigger();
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

    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("exitMenu");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        const auto save = static_cast<int>(UnsavedChangesAnswer::Save);
        const auto discard = static_cast<int>(UnsavedChangesAnswer::Discard);
        const auto cancel = static_cast<int>(UnsavedChangesAnswer::Cancel);
        QTest::newRow("close box, Save") << false << save << true << true;
        QTest::newRow("close box, Discard") << false << discard << true << false;
        QTest::newRow("close box, Cancel") << false << cancel << false << false;
        QTest::newRow("Exit, Save") << true << save << true << true;
        QTest::newRow("Exit, Discard") << true << discard << true << false;
        QTest::newRow("Exit, Cancel") << true << cancel << false << false;
    }

    void closingAsksAboutUnsavedChanges() {
        QFETCH(bool, exitMenu);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString lake = app.pathInFolder(QStringLiteral("lake.acv"));
        newAndImport(app, main, lake);
        app.messages.unsavedChangesAnswers.push_back(static_cast<UnsavedChangesAnswer>(answer));
        if (exitMenu) {
            child<QAction>(main, "mnuFileExit").trigger();
        } else {
            main.close();
        }
        QCOMPARE(app.messages.unsavedChangesQuestions.size(), 1);
        QVERIFY(app.messages.unsavedChangesQuestions[0].contains(QStringLiteral("lake.acv")));
        QCOMPARE(!app.windows().isOpen<MainWindow>(), closed);
        QCOMPARE(QFile::exists(lake), written);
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
            QVERIFY(!main.isWindowModified());
            child<QAction>(main, "mnuDownloadTerramodel").trigger();
            QTest::mouseClick(&child<QPushButton>(*app.windows().find<ReportFilePage>(), "cmdNext"),
                              Qt::LeftButton);
            QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                              Qt::LeftButton);
            QTest::mouseClick(
                &child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                Qt::LeftButton);
            QVERIFY(main.isWindowModified());
            app.messages.unsavedChangesAnswers.push_back(UnsavedChangesAnswer::Save);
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

    void openRecentListsTheLastEightNewestFirst() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QVERIFY(!child<QAction>(main, "recentFileNone").isEnabled());
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            paths << writeCurve(app, QStringLiteral("curve%1.acv").arg(i));
            openThroughDialog(app, main, paths.back());
        }
        QStringList expected;
        for (int i = 9; i >= 2; --i) {
            expected << paths[i - 1];
        }
        QCOMPARE(app.application().recentFiles().files(), expected);
        // The menu shows them in that order with their numbers as mnemonics.
        auto& menu = child<QMenu>(main, "mnuFileRecent");
        QCOMPARE(menu.actions().size(), 8);
        QVERIFY(
            child<QAction>(main, "recentFile1").text().startsWith(QStringLiteral("&1 curve9.acv")));
        QCOMPARE(child<QAction>(main, "recentFile8").data().toString(), paths[1]);
        // The list is kept in its own file and read back by the next run.
        QVERIFY(QFile::exists(app.pathInFolder(QStringLiteral("tavmeli.conf"))));
        QCOMPARE(RecentFiles(app.pathInFolder(QStringLiteral("tavmeli.conf"))).files(), expected);

        // Choosing an entry opens it and puts it first.
        child<QAction>(main, "recentFile8").trigger();
        QCOMPARE(main.windowTitle(), QStringLiteral("curve2.acv[*] \u2013 ") + kProgram);
        QCOMPARE(app.application().recentFiles().files().constFirst(), paths[1]);

        // A file that has gone is taken off the list with a message; the curve stays.
        QVERIFY(QFile::remove(paths[8]));
        const auto messages = app.messages.shown.size();
        child<QAction>(main, "recentFile2").trigger();
        QCOMPARE(app.messages.shown.size(), messages + 1);
        QVERIFY(app.messages.shown.back().text.contains(QStringLiteral("no longer exists")));
        QVERIFY(!app.application().recentFiles().files().contains(paths[8]));
        QCOMPARE(app.application().recentFiles().files().size(), 7);
        QCOMPARE(main.windowTitle(), QStringLiteral("curve2.acv[*] \u2013 ") + kProgram);
    }

    void fileDialogsStartInTheLastFolderElseAccumulatedVolumeElseDocuments() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        child<QAction>(main, "mnuFileOpen").trigger();
        QCOMPARE(app.fileDialogs.requests.back().initialDir, fallback);

        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("Accumulated Volume")));
        child<QAction>(main, "mnuFileOpen").trigger();
        QCOMPARE(app.fileDialogs.requests.back().initialDir,
                 app.pathInFolder(QStringLiteral("Accumulated Volume")));

        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("survey")));
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("survey/dam.acv")));
        for (const char* command : {"mnuFileOpen", "mnuFileNew", "mnuFileSaveAs"}) {
            child<QAction>(main, command).trigger();
            QCOMPARE(app.fileDialogs.requests.back().initialDir,
                     app.pathInFolder(QStringLiteral("survey")));
        }
        // A last folder that has gone is passed over.
        QVERIFY(QDir(app.pathInFolder(QStringLiteral("survey"))).removeRecursively());
        child<QAction>(main, "mnuFileOpen").trigger();
        QCOMPARE(app.fileDialogs.requests.back().initialDir,
                 app.pathInFolder(QStringLiteral("Accumulated Volume")));
    }

    void aDroppedProjectFileOpens() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QVERIFY(main.acceptDrops());
        const QString curve = writeCurve(app, QStringLiteral("Dropped.ACV"));
        const QString report = writeCurve(app, QStringLiteral("report.txt"));
        QVERIFY(!drop(main, {QUrl::fromLocalFile(report)}));
        QVERIFY(!drop(main, {QUrl::fromLocalFile(curve), QUrl::fromLocalFile(curve)}));
        QVERIFY(!drop(main, {QUrl(QStringLiteral("https://example.org/a.acv"))}));
        QVERIFY(!main.isWorkPanelShown());
        QVERIFY(drop(main, {QUrl::fromLocalFile(curve)}));
        QVERIFY(main.isWorkPanelShown());
        QCOMPARE(main.windowTitle(), QStringLiteral("Dropped.ACV[*] \u2013 ") + kProgram);
        QCOMPARE(statusOf(main), QStringLiteral("Opened Dropped.ACV: 3 rows"));
    }

    void theFileToOpenOpensOnceTheSplashIsClickedAway() {
        testing::TestApp app;
        const QString curve = writeCurve(app, QStringLiteral("named.acv"));
        writeCurve(app, QStringLiteral("settings.ini"),
                   QByteArray::fromStdString(formatSettings({40, 60}, {})));
        app.application().setFileToOpen(curve);
        QCOMPARE(app.application().fileToOpen(), curve);
        app.application().start();
        QVERIFY(!app.windows().isOpen<MainWindow>());
        SplashScreen* splash = app.windows().find<SplashScreen>();
        QVERIFY(splash != nullptr);
        QTest::mouseClick(&child<QWidget>(*splash, "Frame1"), Qt::LeftButton, {}, QPoint(5, 5));
        MainWindow* main = app.windows().find<MainWindow>();
        QVERIFY(main != nullptr && main->isVisible());
        QVERIFY(main->isWorkPanelShown());
        QCOMPARE(main->windowTitle(), QStringLiteral("named.acv[*] \u2013 ") + kProgram);
        QVERIFY(app.application().fileToOpen().isEmpty());
        QVERIFY(app.messages.shown.empty());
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
        QMap<QMenu*, QList<QChar>> keysPerMenu;
        for (const auto& [menu, action] : entries) {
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
        for (const auto& [name, sequence] : shortcuts) {
            QCOMPARE(child<QAction>(main, name).shortcut(), sequence);
        }
    }

    void shortcutsReachTheirCommands() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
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
        QVERIFY(QTest::qWaitForWindowActive(guide));
        QTest::keyClick(&child<QTextBrowser>(*guide, "userGuideText"), Qt::Key_Escape);
        QVERIFY(!app.windows().isOpen<UserGuideWindow>());
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!app.windows().isOpen<MainWindow>());
    }

    void enterInTheLevelBoxAndOnAFocusedButtonGetsTheVolume() {
        testing::TestApp app;
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("q.acv")));
        auto& level = child<QLineEdit>(main, "txtElevUser");
        auto& volume = child<QLineEdit>(main, "txtVolume");
        auto& getVolume = child<QPushButton>(main, "cmdGetVolume");
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        level.setFocus();
        QTest::keyClicks(&level, QStringLiteral("1.5"));
        QTest::keyClick(&level, Qt::Key_Return);
        QCOMPARE(volume.text(), QStringLiteral("15.000"));
        level.setText(QStringLiteral("2.5"));
        getVolume.setFocus();
        QTest::keyClick(&getVolume, Qt::Key_Return);
        QCOMPARE(volume.text(), QStringLiteral("25.000"));
        level.setText(QStringLiteral("2"));
        QTest::keyClick(&getVolume, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(volume.text(), QStringLiteral("20.000"));
        level.setText(QStringLiteral("3"));
        QTest::keyClick(&getVolume, Qt::Key_Space);
        QCOMPARE(volume.text(), QStringLiteral("30.000"));
        QVERIFY(app.messages.shown.empty());
    }

    void tabWalksEveryControlOfTheMainWindowAndComesBack() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("t.acv")));
        QVERIFY(testing::tabControls(main).size() > 8);
        const QStringList faults = testing::tabWalkFaults(main);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void theStatusBarCoversNothingOfTheWorkPanel() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        main.showNormal();
        for (const QSize size : {QSize(1100, 760), QSize(1280, 1000)}) {
            main.resize(size);
            QTRY_COMPARE(main.size(), size);
            QCoreApplication::processEvents();
            const auto& panel = child<QWidget>(main, "FrameTES");
            const auto& query = child<QWidget>(main, "FrameTESInterpolate");
            const QStatusBar& status = child<QStatusBar>(main, "statusBar");
            QVERIFY(status.isVisible());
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
