/*
 * Wires the program together: the constructor gives the window registry makers for the windows
 * that need extra arguments or signal connections, and nothing is built until the registry is
 * asked for it. Control runs from the splash's entered signal to the main window, whose menus and
 * signals open the other windows. The closing signals of the main and capture windows lead back to
 * the splash, whose close ends the program. One history recording is shared by the session, the
 * History window and the main window's status note. Makers and callbacks capture this object, so
 * it has to outlive the windows.
 */
#include "app/Composition.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <utility>

#include "app/SettingsStore.h"

#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/export/ExportCommands.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "app/history/HistoryWindow.h"
#include "app/import/ImportController.h"
#include "app/main/LevelIndicator.h"
#include "app/main/MainWindow.h"
#include "app/session/HistoryRecording.h"
#include "app/splash/SplashScreen.h"
#include "app/terrain/TerrainCurveDialog.h"
#include "platform/SettingsLocation.h"

namespace tavmeli {

Composition::Composition(Services services, std::function<void()> onProgramEnd)
    : m_app(
          std::move(services), [this] { m_app.windows().show<SplashScreen>(); },
          std::move(onProgramEnd)) {
    m_app.keepUnsavedWorkWith(m_recovery);
    // The first callback reads the history option when it is called, not here, so a value given to
    // useHistoryLocation() after construction still counts if it arrives before that call.
    m_history = std::make_unique<HistoryRecording>(
        m_app.session(), m_app.services().locale,
        [this] {
            // Called for its side effect: it makes the user's config folder when that is the
            // settings folder and is missing, before the history location is worked out.
            settingsFolder(m_app);
            return historyLocationFor(SettingsLocation::ofProgram(m_app.services().program.folder),
                                      m_historyOption);
        },
        [this] { return settingsFolder(m_app); });
    m_app.session().setHistory(m_history.get());
    WindowRegistry& windows = m_app.windows();
    // A maker has to be set before its window is first asked for. Without one the registry
    // constructs the type from the application alone, or aborts where that is impossible, and the
    // connections made here would be missing. UnitsDialog, ReducedDepthDialog and AboutDialog get
    // no maker here.
    windows.setMaker<SplashScreen>([this] { return makeSplash(); });
    windows.setMaker<MainWindow>([this] { return makeMainWindow(); });
    windows.setMaker<GaugeCaptureWindow>([this] { return makeCaptureWindow(); });
    windows.setMaker<TerrainCurveDialog>([this] {
        return new TerrainCurveDialog(m_app, [this] {
            // Looked up at each call, because the main window may have been closed since the
            // dialog was made. find() does not open one, so without a main window the answer is
            // false.
            MainWindow* main = m_app.windows().find<MainWindow>();
            return main != nullptr && main->showImportedCurve(QStringLiteral("the terrain model"));
        });
    });
    windows.setMaker<HistoryWindow>([this] { return makeHistoryWindow(); });
}

Composition::~Composition() {
    // The windows use the recovery and the history, which go before the application.
    m_app.windows().discardAll();
    // Every reading recorded is written before the program ends.
    m_history->finish();
    // The session was given a plain pointer, and m_history, declared after m_app, is destroyed
    // first. Clearing it keeps the session from pointing at a deleted recording while the
    // application is torn down.
    m_app.session().setHistory(nullptr);
}

void Composition::useHistoryLocation(const QString& commandLineValue) {
    m_historyOption = commandLineValue;
}

SplashScreen* Composition::makeSplash() {
    auto* splash = new SplashScreen(m_app);
    QObject::connect(splash, &SplashScreen::entered, splash, [this] { enterProgram(); });
    return splash;
}

void Composition::enterProgram() {
    MainWindow& main = m_app.windows().show<MainWindow>();
    // A file named on the command line opens now, once.
    const QString file = m_app.fileToOpen();
    if (!file.isEmpty()) {
        // Cleared before the opening, so another entered signal, even one arriving while the file
        // is being opened, finds no file to open again.
        m_app.setFileToOpen({});
        main.openProjectFile(file);
    }
    m_recovery.offerRestore();
}

MainWindow* Composition::makeMainWindow() {
    // Set by fileEntries while the MainWindow constructor runs. Two callbacks hold this local by
    // reference, so they may run only before this method returns, and fileEntries has to run
    // before menusAfterFile, which dereferences the pointer.
    ExportCommands* exports = nullptr;
    MainWindowMenuAdditions additions;
    additions.fileEntries = [this, &exports](QWidget& window, QMenu& fileMenu) {
        exports = new ExportCommands(m_app, window);
        exports->addToFileMenu(fileMenu);
    };
    additions.menusAfterFile = [&exports](QMenuBar& bar) { exports->addEditMenu(bar); };
    additions.importEntries = [this](QWidget& window, QMenu& importMenu) {
        QAction* terrain = importMenu.addAction(QStringLiteral("Curve from a &terrain model…"));
        terrain->setObjectName(QStringLiteral("mnuDownloadTerrainModel"));
        QObject::connect(terrain, &QAction::triggered, &window,
                         [this] { m_app.windows().show<TerrainCurveDialog>(); });
    };
    additions.toolsEntries = [this](QWidget& window, QMenu& toolsMenu) {
        QAction* history = toolsMenu.addAction(QStringLiteral("&History\u2026"));
        history->setObjectName(QStringLiteral("historyAction"));
        history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
        QObject::connect(history, &QAction::triggered, &window,
                         [this] { m_app.windows().show<HistoryWindow>(); });
    };
    auto* main = new MainWindow(m_app, additions);
    // The chart, table and level indicator exist only once the main window is constructed, so the
    // export commands get their sources here. The project folder is passed as a function, so its
    // value is not fixed at this point.
    exports->readFrom({main->curveChart(), main->curveTable(), main->levelIndicator().bars(),
                       main->levelIndicator().panel(), [main] { return main->projectFolder(); }});
    QObject::connect(main, &MainWindow::curveShownChanged, exports, &ExportCommands::setCurveShown);
    // File › Export › History as CSV… writes the period the History window shows.
    if (auto* exportMenu = main->findChild<QMenu*>(QStringLiteral("fileExportMenu"))) {
        QAction* historyCsv = exportMenu->addAction(QStringLiteral("&History as CSV\u2026"));
        historyCsv->setObjectName(QStringLiteral("exportHistoryCsv"));
        QObject::connect(historyCsv, &QAction::triggered, main,
                         [this] { m_app.windows().show<HistoryWindow>().exportCsv(); });
    }
    showHistoryProblems(*main);

    // The lambdas below capture the registry that this reference names, not the local name, so
    // they stay valid after the method returns.
    WindowRegistry& windows = m_app.windows();
    auto* import = new ImportController(
        m_app,
        {[main](std::function<void()> then) { main->settleUnsavedChanges(std::move(then)); },
         [main] { return main->showImportedCurve(); }},
        main);
    QObject::connect(main, &MainWindow::importReportChosen, import, &ImportController::open);
    QObject::connect(main, &MainWindow::measurementUnitsChosen, main,
                     [&windows] { windows.show<UnitsDialog>(); });
    QObject::connect(main, &MainWindow::reducedDepthPropertiesChosen, main,
                     [&windows] { windows.show<ReducedDepthDialog>(); });
    // When the capture window is already open, its port, text and capture go on.
    QObject::connect(main, &MainWindow::tideGaugeCaptureChosen, main,
                     [&windows] { windows.show<GaugeCaptureWindow>(); });
    QObject::connect(main, &MainWindow::aboutChosen, main,
                     [&windows] { windows.show<AboutDialog>(); });
    QObject::connect(main, &MainWindow::closing, main, [this] { endThroughShutdown(); });
    return main;
}

GaugeCaptureWindow* Composition::makeCaptureWindow() {
    auto* capture = new GaugeCaptureWindow(m_app);
    QObject::connect(capture, &GaugeCaptureWindow::closing, capture,
                     [this] { endThroughShutdown(); });
    return capture;
}

HistoryWindow* Composition::makeHistoryWindow() {
    return new HistoryWindow(m_app, *m_history);
}

void Composition::showHistoryProblems(MainWindow& main) {
    auto* note = new QLabel(main.statusBar());
    note->setObjectName(QStringLiteral("historyStoreNote"));
    note->setAccessibleName(QStringLiteral("History store"));
    note->setWordWrap(false);
    // Qt does not show an explicitly hidden child along with its parent, so the empty label stays
    // out of sight until a store failure shows it.
    note->hide();
    main.statusBar()->addPermanentWidget(note);
    // The label is the context of both connections, so they end with it, and a main window made
    // later gets its own.
    QObject::connect(m_history.get(), &HistoryRecording::storeFailed, note,
                     [note](const QString& problem) {
                         note->setText(QStringLiteral("The history of readings cannot be written "
                                                      "(%1); readings wait and are written once "
                                                      "it is back.")
                                           .arg(problem));
                         note->setToolTip(note->text());
                         note->show();
                     });
    QObject::connect(m_history.get(), &HistoryRecording::storeBack, note, [note] {
        note->clear();
        note->hide();
    });
}

// Closing does nothing when no splash is open or it is already closing, so a second closing signal
// during the shutdown does not start it again.
void Composition::endThroughShutdown() {
    m_app.windows().close<SplashScreen>();
}

}  // namespace tavmeli
