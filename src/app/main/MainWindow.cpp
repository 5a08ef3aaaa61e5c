#include "app/main/MainWindow.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "app/main/CalibrationPanel.h"
#include "app/main/CurveCheckPanel.h"
#include "app/main/LevelIndicator.h"
#include "app/main/LevelQueryPanel.h"
#include "app/main/MainWindowGeometry.h"
#include "app/main/ProjectCommands.h"
#include "app/main/ProjectFileActions.h"
#include "app/main/ProjectFileDrop.h"
#include "session/NoCurveYet.h"
#include "ui/AppFont.h"
#include "ui/CalibrationMarker.h"
#include "ui/CurveChartView.h"
#include "ui/CurveTableView.h"
#include "ui/DialogKeys.h"
#include "ui/FixedGeometry.h"
#include "window/MainWindowLayoutRules.h"

namespace tavmeli {

using namespace main_window;

namespace {

void fillButtonFace(QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    panel->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(Application& app, const MainWindowMenuAdditions& menuAdditions)
    : ManagedWindow<QMainWindow>(app) {
    setObjectName(QStringLiteral("frmMainMenu"));
    setFont(appFont());
    setMinimumSize(toPixelsX(*this, kMainMinimumWidth), toPixelsY(*this, kMainMinimumHeight));
    buildMenus(menuAdditions);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The cover panel is made after the work panel, so it lies above it until a project is shown.
    m_workPanel = new QFrame(client);
    m_workPanel->setObjectName(QStringLiteral("FrameTES"));
    m_workPanel->setFrameStyle(QFrame::NoFrame);
    m_coverPanel = new QFrame(client);
    m_coverPanel->setObjectName(QStringLiteral("Frame1"));
    m_coverPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    buildWorkPanel();
    connectCommands();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_fileActions = new ProjectFileActions(m_app, *m_projectCommands, *this, *m_recentMenu);
    // A dropped file opens once the drop has ended, so the questions and messages of the open do
    // not hold the dragging program up.
    connect(new ProjectFileDrop(*this), &ProjectFileDrop::fileDropped, this,
            &MainWindow::openProjectFile, Qt::QueuedConnection);
    // Enter presses a focused button, as Space does.
    pressFocusedButtonsOnEnter(*this);
    // A window manager frames the window after it is shown; it is fitted when it first gets
    // the focus or moves with its frame known.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this] { fitFrameToAvailableArea(); });
    // The recovery puts its curve in the session; the window shows it as unsaved work.
    connect(&m_app.session(), &ProjectSession::curveRestored, this, &MainWindow::showRestoredCurve);
    // A window gone (it may go after the session, once the event loop deletes it) asks nothing.
    m_app.session().setUnsavedChangesSettler(
        [window = QPointer<MainWindow>(this)](std::function<void()> then) {
            if (window) {
                window->settleUnsavedChanges(std::move(then));
            } else {
                then();
            }
        });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWorkPanel() {
    m_calibrateButton = placeAt(new QPushButton(QStringLiteral("Calibrate"), m_workPanel),
                                "ComCalibrate", kCalibrateButton);
    m_calibrateButton->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));

    m_curveTable =
        placeAt(new CurveTableView(m_app.curveModel(), m_workPanel), "GridFraTESCalc", kCurveTable);
    m_curveTable->setAccessibleName(QStringLiteral("Storage curve"));
    // Tab leaves the table for the next control; the arrow keys move between its cells.
    m_curveTable->setTabKeyNavigation(false);

    m_curveChart = placeAt(new CurveChartView(m_workPanel), "ChartFraTESCalc", kCurveChart);
    m_curveChart->setAccessibleName(QStringLiteral("Storage curve chart"));
    m_chartSetup = std::make_unique<CurveChartSetup>(m_app, *m_curveChart);

    m_queryPanel = new LevelQueryPanel(m_workPanel, m_app.session(), m_app.levelQuery(),
                                       m_app.services().locale);
    buildCalibration();
    // The indicator bars lie above every other control of the work panel.
    m_levelIndicator = std::make_unique<LevelIndicator>(*m_workPanel, m_app, *m_curveChart);

    m_projectCommands = std::make_unique<ProjectCommands>(m_app, *m_chartSetup);
    m_curveCheck = new CurveCheckPanel(this, m_app);
}

void MainWindow::buildCalibration() {
    m_calibrationMarker = new CalibrationMarker(m_workPanel);
    m_calibrationMarker->setObjectName(QStringLiteral("UserCtlCalib"));
    resizeTwips(*m_calibrationMarker, kMarkerWidth, kMarkerHeight);
    m_calibrationMarker->hide();
    m_calibrationPanel =
        new CalibrationPanel(m_workPanel, m_app, *m_curveChart, *m_calibrationMarker);
    // The marker lies above the panel.
    m_calibrationMarker->raise();
}

void MainWindow::onOpened() {
    m_fileActions->updateTitle();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    setSaveDataOn(false);
    m_saveAsAction->setEnabled(false);
    m_importMenu->setEnabled(false);
    fillButtonFace(m_coverPanel);
    m_coverPanel->move(0, 0);
    showCoverPanel();
    fillButtonFace(m_workPanel);
    m_workPanel->move(0, 0);
    m_app.curveModel().replaceCurve(noCurveYet());
    m_app.session().setUnits(MeasurementUnits::StartingMetres);
    m_queryPanel->showToday(m_app.services().locale.today());
    const UnitCaptions units = m_app.session().unitCaptions();
    m_queryPanel->showUnits(QString::fromStdString(units.elevation),
                            QString::fromStdString(units.volume));
    applyLayoutRules();
    m_frameFitted = false;
}

void MainWindow::settleUnsavedChanges(std::function<void()> then) {
    m_fileActions->settleUnsavedChanges(std::move(then));
}

void MainWindow::setSaveDataOn(bool on) {
    m_app.session().document().setSaveDataOn(on);
    m_saveAction->setEnabled(on);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closed at once when nothing is unsaved or it was discarded; after a save the window
    // closes itself once the file is in place.
    const bool settledNow =
        m_app.session().settleUnsavedChangesNowOr([window = QPointer<MainWindow>(this)] {
            if (window) {
                window->m_app.windows().close(*window);
            }
        });
    if (!settledNow) {
        event->ignore();
        return;
    }
    ManagedWindow<QMainWindow>::closeEvent(event);
}

void MainWindow::onClosing() {
    // Nothing asks the closed window's query for a volume.
    m_app.session().setLevelQueryOn(false);
    Q_EMIT closing();
}

void MainWindow::showCoverPanel() {
    m_coverPanel->raise();
    m_workPanel->setEnabled(false);
    m_workPanelInFront = false;
    Q_EMIT curveShownChanged(false);
    updateLevelQueryOn();
}

void MainWindow::showWorkPanel() {
    m_workPanel->raise();
    m_workPanel->setEnabled(true);
    m_workPanelInFront = true;
    Q_EMIT curveShownChanged(true);
    updateLevelQueryOn();
}

QString MainWindow::projectFolder() const {
    return m_projectCommands->projectFolder();
}

bool MainWindow::isWorkPanelShown() const {
    return m_workPanelInFront;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applyLayoutRules();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitFrameToAvailableArea();
}

void MainWindow::fitFrameToAvailableArea() {
    // Only an X11 window manager frames the window from outside (the offscreen platform of the
    // tests only imitates a frame).
    if (m_frameFitted || !isVisible() || isMinimized() || isMaximized() || isFullScreen() ||
        QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return;
    }
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                          frame.right() - inside.right(), frame.bottom() - inside.bottom());
    if (border.isNull()) {
        return;
    }
    m_frameFitted = true;
    const QScreen* onScreen = screen();
    if (onScreen == nullptr) {
        return;
    }
    // "Fills the screen" as far as the window manager allows: the frame over the area that its
    // panels leave free, so the title bar stays on the screen and the window can be moved.
    setGeometry(onScreen->availableGeometry().marginsRemoved(border));
}

void MainWindow::applyLayoutRules() {
    if (isMinimized()) {
        return;
    }
    // The rules speak of the outer size; Qt sizes the inside, so the border is taken off. The
    // status bar is taken off the height they see, so it covers nothing of the panels.
    const QSize outer = frameGeometry().size() - QSize(0, statusBar()->sizeHint().height());
    const QSize border = outer - size();
    const QSize minimumInside(toPixelsX(*this, kMainMinimumWidth) - border.width(),
                              toPixelsY(*this, kMainMinimumHeight) - border.height());
    if (minimumSize() != minimumInside) {
        setMinimumSize(minimumInside);
    }
    const MainWindowLayout layout =
        layoutForWindowSize(toTwipsX(*this, outer.width()), toTwipsY(*this, outer.height()));
    if (layout.growWidthTo) {
        if (isMaximized() || isFullScreen()) {
            return;
        }
        resize(toPixelsX(*this, *layout.growWidthTo) - border.width(), height());
    } else {
        for (QWidget* panel : {m_coverPanel, m_workPanel}) {
            setWidthTwips(*panel, *layout.panelWidth);
        }
        setWidthTwips(*m_curveChart, *layout.chartWidth);
        setWidthTwips(*m_queryPanel, *layout.entryPanelWidth);
    }
    if (layout.growHeightTo) {
        if (isMaximized() || isFullScreen()) {
            return;
        }
        resize(width(), toPixelsY(*this, *layout.growHeightTo) - border.height());
    } else {
        for (QWidget* panel : {m_coverPanel, m_workPanel}) {
            setHeightTwips(*panel, *layout.panelHeight);
        }
        setHeightTwips(*m_curveChart, *layout.chartHeight);
        setHeightTwips(*m_curveTable, *layout.gridHeight);
        m_queryPanel->move(m_queryPanel->x(), toPixelsY(*this, *layout.entryPanelTop));
    }
    update();
    if (m_levelIndicator->isShown()) {
        drawLevelIndicator();
    }
}

bool MainWindow::setUpChart(ChartScale scale) {
    return m_chartSetup->applyScale(scale);
}

QString MainWindow::projectFileName() const {
    return m_projectCommands->fileName();
}

void MainWindow::newProject() {
    // While a save runs the curve stays as it is; New may be asked for again once it has ended.
    if (m_fileActions->isSaving()) {
        return;
    }
    settleUnsavedChanges([this] { newSettledProject(); });
}

void MainWindow::newSettledProject() {
    if (!m_projectCommands->newProject()) {
        showCoverPanel();
        return;
    }
    m_fileActions->showNamed();
    setQueryOn(false);
    setSaveDataOn(true);
    m_saveAsAction->setEnabled(true);
    m_importMenu->setEnabled(true);
    showWorkPanel();
}

void MainWindow::openProject() {
    if (m_fileActions->isSaving()) {
        return;
    }
    settleUnsavedChanges([this] {
        const QString path = m_projectCommands->chooseFileToOpen();
        if (!path.isEmpty()) {
            openSettledProjectFile(path);
        }
    });
}

void MainWindow::openProjectFile(const QString& path) {
    if (!m_fileActions->isSaving()) {
        settleUnsavedChanges([this, path] { openSettledProjectFile(path); });
    }
}

void MainWindow::openRecentFile(const QString& path) {
    if (!m_fileActions->isSaving() && !m_fileActions->takeOffIfGone(path)) {
        settleUnsavedChanges([this, path] { openSettledProjectFile(path); });
    }
}

void MainWindow::openSettledProjectFile(const QString& path) {
    m_fileActions->openFile(path, [this] { showOpenedCurve(); });
}

void MainWindow::showOpenedCurve() {
    m_app.levelQuery().readCurveElevations();
    showWorkPanel();
    setQueryOn(true);
    setSaveDataOn(false);
    m_saveAsAction->setEnabled(true);
    m_curveCheck->checkCurve();
}

void MainWindow::saveProject() {
    m_fileActions->save();
}

void MainWindow::saveProjectAs() {
    m_fileActions->saveAs();
}

bool MainWindow::showBuiltCurve() {
    if (!setUpChart(ChartScale::FromData)) {
        return false;
    }
    showWorkPanel();
    m_app.windows().show<MainWindow>();
    // The chart's set-up kept the curve's numbers: the query's index takes them now, so the first
    // answer comes as quickly as the others.
    m_app.levelQuery().readCurveElevations();
    setQueryOn(true);
    return true;
}

bool MainWindow::showImportedCurve(const QString& source) {
    if (!showBuiltCurve()) {
        return false;
    }
    m_fileActions->showImported(source);
    m_curveCheck->checkCurve();
    return true;
}

bool MainWindow::showRestoredCurve() {
    if (!showBuiltCurve()) {
        return false;
    }
    setSaveDataOn(!m_projectCommands->fileName().isEmpty());
    m_saveAsAction->setEnabled(true);
    m_fileActions->showRestored();
    m_curveCheck->checkCurve();
    return true;
}

}  // namespace tavmeli
