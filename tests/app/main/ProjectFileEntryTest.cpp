// Ways a project file comes in: Open Recent, the file dialogs' start folder, a dropped file and a
// file named for the start; what is not a regular file is refused on each.
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <system_error>

#include "../WaitForWork.h"
#include "DesktopTestSupport.h"
#include "app/RecentFiles.h"
#include "app/splash/SplashScreen.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;
using tavmeli::testing::kProgram;
using tavmeli::testing::newAndImport;
using tavmeli::testing::openThroughDialog;
using tavmeli::testing::readFile;
using tavmeli::testing::statusOf;
using tavmeli::testing::writeCurve;

namespace tavmeli {
namespace {

// Drops the URLs on the window; true when it accepted the drag.
bool drop(MainWindow& main, const QList<QUrl>& urls) {
    // The events keep only a pointer to this data, so it has to outlive both of them. sendEvent
    // runs the handlers before it returns, which makes the accepted flags valid straight after
    // each call.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = main.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    // As in a real drag, a window that turns down the enter event gets no drop.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &dropped);
    return dropped.isAccepted();
}

}  // namespace

// Each test starts its own TestApp and works in that application's folder. Curves come from
// writeCurve, whose default content has three rows, the number the row checks rely on.
class ProjectFileEntryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void openRecentListsTheLastEightNewestFirst() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        // An empty list is shown as one disabled placeholder entry.
        QVERIFY(!child<QAction>(main, "recentFileNone").isEnabled());
        QStringList paths;
        // Nine files go through a list that keeps eight, so curve1 has to fall off the end.
        for (int i = 1; i <= 9; ++i) {
            paths << writeCurve(app, QStringLiteral("curve%1.acv").arg(i));
            openThroughDialog(app, main, paths.back());
        }
        QStringList expected;
        // paths counts from 0 while the names count from 1: i = 9 picks paths[8], which is curve9,
        // and i = 2 ends the list with paths[1], curve2.
        for (int i = 9; i >= 2; --i) {
            expected << paths[i - 1];
        }
        QCOMPARE(app.application().recentFiles().files(), expected);
        // The menu shows them in that order with their numbers as mnemonics.
        auto& menu = child<QMenu>(main, "mnuFileRecent");
        QCOMPARE(menu.actions().size(), 8);
        QVERIFY(
            child<QAction>(main, "recentFile1").text().startsWith(QStringLiteral("&1 curve9.acv")));
        // The entry carries the full path as its data; the visible text is only for the reader.
        QCOMPARE(child<QAction>(main, "recentFile8").data().toString(), paths[1]);
        // The list is kept in its own file and read back by the next run.
        QVERIFY(QFile::exists(app.pathInFolder(QStringLiteral("tavmeli.conf"))));
        // A second RecentFiles object on the same file has nothing in memory, so equal lists prove
        // that the order was written to disk.
        QCOMPARE(RecentFiles(app.pathInFolder(QStringLiteral("tavmeli.conf"))).files(), expected);

        // Choosing an entry opens it and puts it first.
        child<QAction>(main, "recentFile8").trigger();
        testing::waitForWork(app);
        // The "[*]" is Qt's place for the modified mark; windowTitle() returns it as written, so
        // it belongs in the expected text.
        QCOMPARE(main.windowTitle(), QStringLiteral("curve2.acv[*] \u2013 ") + kProgram);
        QCOMPARE(app.application().recentFiles().files().constFirst(), paths[1]);

        // A file that has gone is taken off the list with a message; the curve stays.
        QVERIFY(QFile::remove(paths[8]));
        const auto messages = app.messages.shown.size();
        // Choosing curve2 moved it to the front and pushed curve9 to second place, so recentFile2
        // is now the entry of the removed file.
        child<QAction>(main, "recentFile2").trigger();
        // Nothing is waited for here: the message must be there when the command returns.
        QCOMPARE(app.messages.shown.size(), messages + 1);
        QVERIFY(app.messages.shown.back().text.contains(QStringLiteral("no longer exists")));
        QVERIFY(!app.application().recentFiles().files().contains(paths[8]));
        // Eight entries less the removed one; curve1, which fell off earlier, does not come back.
        QCOMPARE(app.application().recentFiles().files().size(), 7);
        QCOMPARE(main.windowTitle(), QStringLiteral("curve2.acv[*] \u2013 ") + kProgram);
    }

    void fileDialogsStartInTheLastFolderElseAccumulatedVolumeElseDocuments() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A machine may have no Documents folder, in which case the home folder is expected.
        const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        // Only the start folder in the recorded request matters here, so no file is queued for the
        // dialog.
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QCOMPARE(app.fileDialogs.requests.back().initialDir, fallback);

        // The folder is made while the program runs, so the next command has to look for it again
        // and not rely on what it found before.
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("Accumulated Volume")));
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QCOMPARE(app.fileDialogs.requests.back().initialDir,
                 app.pathInFolder(QStringLiteral("Accumulated Volume")));

        // Opening a file from "survey" makes that the last folder, which now wins over
        // "Accumulated Volume".
        QVERIFY(QDir(app.folder()).mkdir(QStringLiteral("survey")));
        openThroughDialog(app, main, writeCurve(app, QStringLiteral("survey/dam.acv")));
        // The three commands share one last folder, so an Open also decides where New and Save As
        // begin.
        for (const char* command : {"mnuFileOpen", "mnuFileNew", "mnuFileSaveAs"}) {
            child<QAction>(main, command).trigger();
            QCOMPARE(app.fileDialogs.requests.back().initialDir,
                     app.pathInFolder(QStringLiteral("survey")));
        }
        // A last folder that has gone is passed over.
        QVERIFY(QDir(app.pathInFolder(QStringLiteral("survey"))).removeRecursively());
        // With "survey" gone the search goes on to the next choice, "Accumulated Volume", and not
        // straight to Documents.
        child<QAction>(main, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        QCOMPARE(app.fileDialogs.requests.back().initialDir,
                 app.pathInFolder(QStringLiteral("Accumulated Volume")));
    }

    void aDroppedProjectFileOpens() {
        testing::TestApp app;
        MainWindow& main = app.windows().show<MainWindow>();
        QVERIFY(main.acceptDrops());
        // The extension is in capitals on purpose: it must be accepted whatever its case.
        const QString curve = writeCurve(app, QStringLiteral("Dropped.ACV"));
        const QString report = writeCurve(app, QStringLiteral("report.txt"));
        // Three drags are refused: a file with another extension, two files at once although each
        // would do alone, and an address that is not a local file.
        QVERIFY(!drop(main, {QUrl::fromLocalFile(report)}));
        QVERIFY(!drop(main, {QUrl::fromLocalFile(curve), QUrl::fromLocalFile(curve)}));
        QVERIFY(!drop(main, {QUrl(QStringLiteral("https://example.org/a.acv"))}));
        // Checked before the good drop, so the panel seen later can only come from that one.
        QVERIFY(!main.isWorkPanelShown());
        QVERIFY(drop(main, {QUrl::fromLocalFile(curve)}));
        // The file opens once the drop has ended.
        QTRY_VERIFY_WITH_TIMEOUT(main.isWorkPanelShown(), 60000);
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
        // Naming a file does not skip the splash: the main window waits for the click.
        QVERIFY(!app.windows().isOpen<MainWindow>());
        SplashScreen* splash = app.windows().find<SplashScreen>();
        QVERIFY(splash != nullptr);
        // The click goes to the splash's inner frame and not to the splash window, so the splash
        // has to react to clicks on its child.
        QTest::mouseClick(&child<QWidget>(*splash, "Frame1"), Qt::LeftButton, {}, QPoint(5, 5));
        testing::waitForWork(app);
        MainWindow* main = app.windows().find<MainWindow>();
        QVERIFY(main != nullptr && main->isVisible());
        QVERIFY(main->isWorkPanelShown());
        QCOMPARE(main->windowTitle(), QStringLiteral("named.acv[*] \u2013 ") + kProgram);
        // The name is used up by the opening, so it cannot be opened a second time.
        QVERIFY(app.application().fileToOpen().isEmpty());
        QVERIFY(app.messages.shown.empty());
    }

    // The kind serves twice: it chooses how the test sets up the path and, except for the device,
    // it is also the file's name. The second column is the reason expected below the file's path.
    void openRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("device") << "device"
                                << "The file cannot be read: it is a character device, not a "
                                   "regular file.";
        QTest::newRow("FIFO") << "fifo"
                              << "The file cannot be read: it is a FIFO, not a regular file.";
        QTest::newRow("folder") << "folder"
                                << "The file cannot be read: it is a directory.";
        QTest::newRow("over the size limit") << "large"
                                             << "The file cannot be read: it is larger than 2 GiB.";
        // The system's words, in the user's language.
        QTest::newRow("missing")
            << "missing"
            << QStringLiteral("The file cannot be read: %1.")
                   .arg(QString::fromStdString(
                       std::error_code(ENOENT, std::generic_category()).message()));
    }
    // Refused by its kind or its size without reading it, so a device never holds the window in
    // an endless read; the curve stays as it was.
    void openRefusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        testing::TestApp app;
        MainWindow& window = app.windows().show<MainWindow>();
        const QString first = writeCurve(app, QStringLiteral("first.acv"));
        // A good curve comes first, so that the checks at the end can tell an untouched window
        // from an emptied one.
        openThroughDialog(app, window, first);
        QString path = app.pathInFolder(kind);
        // "missing" matches none of the branches, so nothing is created and the path leads
        // nowhere.
        if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("fifo")) {
            // No process has the other end open, so an ordinary blocking open for reading would
            // wait without end.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(app.folder()).mkdir(kind));
        } else if (kind == QLatin1String("large")) {
            // Sparse: no disk space is taken.
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly));
            // One byte over the limit: 2 * 2^30 + 1 = 2147483649. That does not fit a 32-bit int,
            // hence the qint64.
            QVERIFY(large.resize((qint64{2} << 30) + 1));
        }
        app.fileDialogs.choose(path);
        child<QAction>(window, "mnuFileOpen").trigger();
        testing::waitForWork(app);
        // The main text is the same for every kind; only the informative text names the file and
        // the reason.
        QCOMPARE(app.messages.texts(), QStringList{"There is an error opening the file"});
        QCOMPARE(app.messages.shown[0].informativeText,
                 QStringLiteral("File: %1\n%2").arg(QDir::toNativeSeparators(path), why));
        // The title and the three rows are still those of first.acv.
        QCOMPARE(window.windowTitle(), QStringLiteral("first.acv[*] \u2013 ") + kProgram);
        QCOMPARE(app.curveModel().rowCount(), 3);
    }

    // "tavmeli /dev/zero": refused with its kind at once, the window as at the start.
    void aDeviceNamedForTheStartIsRefused() {
        testing::TestApp app;
        writeCurve(app, QStringLiteral("settings.ini"),
                   QByteArray::fromStdString(formatSettings({40, 60}, {})));
        // The device never reaches an end of file, so if it were read like a curve the wait
        // further down would not finish.
        app.application().setFileToOpen(QStringLiteral("/dev/zero"));
        app.application().start();
        QTest::mouseClick(&child<QWidget>(*app.windows().find<SplashScreen>(), "Frame1"),
                          Qt::LeftButton, {}, QPoint(5, 5));
        testing::waitForWork(app);
        MainWindow* main = app.windows().find<MainWindow>();
        QVERIFY(main != nullptr && main->isVisible());
        QCOMPARE(app.messages.texts(), QStringList{"There is an error opening the file"});
        QCOMPARE(app.messages.shown[0].informativeText,
                 QStringLiteral("File: /dev/zero\nThe file cannot be read: it is a character "
                                "device, not a regular file."));
        QVERIFY(!main->isWorkPanelShown());
        // With no file open the title is the bare program name, without a file name or the place
        // for the modified mark.
        QCOMPARE(main->windowTitle(), kProgram);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ProjectFileEntryTest)
#include "ProjectFileEntryTest.moc"
