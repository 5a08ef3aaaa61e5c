// The main window's menu bar and what its entries do.
#include <QMenuBar>
#include <QPushButton>

#include "app/main/CalibrationPanel.h"
#include "app/main/LevelForVolumeDialog.h"
#include "app/main/LevelIndicator.h"
#include "app/main/LevelQueryPanel.h"
#include "app/main/MainWindow.h"
#include "app/main/ProjectFileActions.h"
#include "app/main/RecentFilesMenu.h"
#include "app/main/UserGuideWindow.h"

namespace tavmeli {

// Qt shows menu entries in the order they are added, so the order of statements here is the order
// on screen, and each function in `additions` is called exactly where its entries belong. Moving a
// call moves its entries. The actions kept in members are connected by connectCommands(), so this
// must run first.
void MainWindow::buildMenus(const MainWindowMenuAdditions& additions) {
    const auto text = [](const char* caption) { return QString::fromLatin1(caption); };
    // `auto*` lets one helper serve both the menu bar and a menu as parent. The parent owns what
    // it creates, and the object name gives code a way to find it that does not depend on the
    // caption.
    const auto addMenu = [&](auto* parent, const char* name, const char* caption) {
        QMenu* menu = parent->addMenu(text(caption));
        menu->setObjectName(text(name));
        return menu;
    };
    const auto addAction = [&](auto* parent, const char* name, const char* caption) {
        QAction* action = parent->addAction(text(caption));
        action->setObjectName(text(name));
        return action;
    };
    QMenuBar* bar = menuBar();
    QMenu* fileMenu = addMenu(bar, "mnuFile", "&File");
    m_newAction = addAction(fileMenu, "mnuFileNew", "&New");
    m_openAction = addAction(fileMenu, "mnuFileOpen", "&Open");
    // QMenu::addMenu(QMenu*) does not take ownership, so the File menu is passed as parent to
    // delete this one.
    m_recentMenu = new RecentFilesMenu(m_app.recentFiles(), fileMenu);
    fileMenu->addMenu(m_recentMenu);
    m_saveAction = addAction(fileMenu, "mnuFileSave", "&Save Data");
    m_saveAsAction = addAction(fileMenu, "mnuFileSaveAs", "Save Data &As");
    // Calling an empty std::function throws std::bad_function_call, hence the test before each
    // addition.
    if (additions.fileEntries) {
        additions.fileEntries(*this, *fileMenu);
    }
    m_importMenu = addMenu(fileMenu, "mnuFileDownload", "&Download/Import");
    // A submenu's entry in its parent menu is a QAction of its own, apart from the QMenu, so it
    // needs a separate name to be found by.
    m_importMenu->menuAction()->setObjectName(text("mnuFileDownloadAction"));
    m_importTerramodelAction =
        addAction(m_importMenu, "mnuDownloadTerramodel", "&Volume from Terramodel");
    if (additions.importEntries) {
        additions.importEntries(*this, *m_importMenu);
    }
    m_unitsAction = addAction(fileMenu, "mnuFileUnits", "&Measurement units");
    m_reducedDepthAction = addAction(fileMenu, "mnuFileRDProp", "Reduced dept&h properties");
    m_exitAction = addAction(fileMenu, "mnuFileExit", "E&xit");
    m_newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    if (additions.menusAfterFile) {
        additions.menusAfterFile(*bar);
    }

    QMenu* tideMenu = addMenu(bar, "mnuTideGauge", "&Tide Data");
    // "Tide gauge properties" does nothing.
    addAction(tideMenu, "mnuTideGaugeProp", "Tide gauge &properties");
    QMenu* commMenu = addMenu(tideMenu, "mnuCommProp", "&Comm. Properties");
    m_valeport780Action = addAction(commMenu, "mnuTideGaugeValeport780", "&Valeport Model 780");

    QMenu* toolsMenu = addMenu(bar, "toolsMenu", "T&ools");
    // The ellipsis is not a Latin-1 character, so this caption cannot go through the addAction
    // helper, whose text is read with fromLatin1().
    QAction* levelForVolume = toolsMenu->addAction(QStringLiteral("&Level for a volume\u2026"));
    levelForVolume->setObjectName(text("levelForVolumeAction"));
    // Connected here because the action is only a local variable, out of reach of
    // connectCommands().
    connect(levelForVolume, &QAction::triggered, this,
            [this] { m_app.windows().show<LevelForVolumeDialog>(); });
    if (additions.toolsEntries) {
        additions.toolsEntries(*this, *toolsMenu);
    }

    m_userGuideAction = UserGuideWindow::addHelpMenu(*bar);
    m_aboutAction = addAction(bar, "mnuAbout", "&About");
}

// Besides the stored actions, the calibration button, calibration panel and query panel must exist
// before this runs.
void MainWindow::connectCommands() {
    connect(m_newAction, &QAction::triggered, this, &MainWindow::newProject);
    connect(m_openAction, &QAction::triggered, this, &MainWindow::openProject);
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::saveProject);
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindow::saveProjectAs);
    connect(m_importTerramodelAction, &QAction::triggered, this, &MainWindow::importReportChosen);
    connect(m_unitsAction, &QAction::triggered, this, &MainWindow::measurementUnitsChosen);
    connect(m_reducedDepthAction, &QAction::triggered, this,
            &MainWindow::reducedDepthPropertiesChosen);
    // Closing is handed over as the step to take once changes are settled. It cannot simply follow
    // the call, because a save runs in the background and may end after the call has returned.
    connect(m_exitAction, &QAction::triggered, this,
            [this] { settleUnsavedChanges([this] { m_app.windows().close(*this); }); });
    connect(m_recentMenu, &RecentFilesMenu::fileChosen, this, &MainWindow::openRecentFile);
    connect(m_userGuideAction, &QAction::triggered, this,
            [this] { m_app.windows().show<UserGuideWindow>(); });
    connect(m_valeport780Action, &QAction::triggered, this, &MainWindow::tideGaugeCaptureChosen);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::aboutChosen);

    connect(m_calibrateButton, &QPushButton::clicked, m_calibrationPanel,
            &CalibrationPanel::openPanel);
    // markLevel() moves the bars first and fills the display boxes only if that worked; its bool
    // result is dropped by the signal.
    connect(m_queryPanel, &LevelQueryPanel::volumeFound, this, &MainWindow::markLevel);
    // Only the bars are cleared for a refused query. The session keeps its last answer, which
    // forgetAnswer() would drop as well.
    connect(m_queryPanel, &LevelQueryPanel::queryRefused, this,
            [this] { m_levelIndicator->clear(); });
    // Every way a curve comes in (New, Open, a drop, the import, the recovery) replaces the
    // model's curve: an answer on show is of the curve before.
    connect(&m_app.curveModel(), &QAbstractItemModel::modelReset, this, &MainWindow::forgetAnswer);
}

}  // namespace tavmeli
