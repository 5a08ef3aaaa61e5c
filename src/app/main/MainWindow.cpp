#include "app/main/MainWindow.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/splash/SplashScreen.h"
#include "curve/StorageCurve.h"
#include "ui/AppFont.h"
#include "ui/CurveChartView.h"
#include "ui/FixedGeometry.h"
#include "window/MainWindowLayoutRules.h"

namespace tavmeli {
namespace {

template <class W>
W* place(W* widget, const char* name, const TwipsRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*widget, rect);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, const TwipsRect& rect) {
    auto* l = place(new QLabel(QString::fromLatin1(text), parent), name, rect);
    return l;
}

QComboBox* numberList(QWidget* parent, const char* name, const char* accessibleName,
                      const TwipsRect& rect, int first, int last, int digits) {
    auto* box = place(new QComboBox(parent), name, rect);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int n = first; n <= last; ++n) {
        box->addItem(QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
    }
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setFont(appFont(8.25, true));
    return box;
}

QLineEdit* entryBox(QWidget* parent, const char* name, const char* accessibleName,
                    const TwipsRect& rect, Qt::Alignment alignment) {
    auto* box = place(new QLineEdit(parent), name, rect);
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setAlignment(alignment);
    box->setFont(appFont(8.25, true));
    return box;
}

QLineEdit* displayBox(QWidget* parent, const char* name, const char* accessibleName,
                      const TwipsRect& rect) {
    auto* box = place(new QLineEdit(parent), name, rect);
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(appFont(kDisplayBoxPoints, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
    box->setPalette(palette);
    return box;
}

QFrame* indicatorBar(QWidget* parent, const char* name) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
    bar->setPalette(palette);
    bar->hide();
    return bar;
}

void fillButtonFace(QWidget* panel) {
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    panel->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(Application& context) : ManagedWindow<QMainWindow>(context) {
    setObjectName(QStringLiteral("frmMainMenu"));
    setFont(appFont());
    setMinimumSize(toPixelsX(*this, kMainMinimumWidth), toPixelsY(*this, kMainMinimumHeight));
    buildMenus();
    m_client = new QWidget(this);
    setCentralWidget(m_client);

    FrameTES = new QFrame(m_client);
    FrameTES->setObjectName(QStringLiteral("FrameTES"));
    FrameTES->setFrameStyle(QFrame::NoFrame);
    Frame1 = new QFrame(m_client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    buildWorkPanel();
    connectCommands();
}

void MainWindow::buildMenus() {
    const auto text = [](const char* caption) { return QString::fromLatin1(caption); };
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(text("File"));
    mnuFile->setObjectName(text("mnuFile"));
    const auto addAction = [&](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(text(caption));
        action->setObjectName(text(name));
        return action;
    };
    mnuFileNew = addAction(mnuFile, "mnuFileNew", "New");
    mnuFileOpen = addAction(mnuFile, "mnuFileOpen", "Open");
    mnuFileSave = addAction(mnuFile, "mnuFileSave", "Save Data");
    mnuFileSaveAs = addAction(mnuFile, "mnuFileSaveAs", "Save Data As");
    mnuFileDownload = mnuFile->addMenu(text("Download/Import"));
    mnuFileDownload->setObjectName(text("mnuFileDownload"));
    mnuFileDownload->menuAction()->setObjectName(text("mnuFileDownloadAction"));
    mnuDownloadTerramodel =
        addAction(mnuFileDownload, "mnuDownloadTerramodel", "Volume from Terramodel");
    mnuFileUnits = addAction(mnuFile, "mnuFileUnits", "Measurement units");
    mnuFileRDProp = addAction(mnuFile, "mnuFileRDProp", "Reduced depth properties");
    mnuFileExit = addAction(mnuFile, "mnuFileExit", "Exit");

    mnuTideGauge = bar->addMenu(text("Tide Data"));
    mnuTideGauge->setObjectName(text("mnuTideGauge"));
    mnuTideGaugeProp = addAction(mnuTideGauge, "mnuTideGaugeProp", "Tide gauge properties");
    mnuCommProp = mnuTideGauge->addMenu(text("Comm. Properties"));
    mnuCommProp->setObjectName(text("mnuCommProp"));
    mnuTideGaugeValeport780 =
        addAction(mnuCommProp, "mnuTideGaugeValeport780", "Valeport Model 780");

    mnuAbout = bar->addAction(text("About"));
    mnuAbout->setObjectName(text("mnuAbout"));
}

void MainWindow::connectCommands() {
    const auto onTriggered = [this](QAction* action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    onTriggered(mnuFileNew, &MainWindow::newProject);
    onTriggered(mnuFileOpen, &MainWindow::openProject);
    onTriggered(mnuFileSave, &MainWindow::saveProject);
    onTriggered(mnuFileSaveAs, &MainWindow::saveProjectAs);
    onTriggered(mnuDownloadTerramodel, &MainWindow::openReportImport);
    onTriggered(mnuFileUnits, &MainWindow::openUnitsDialog);
    onTriggered(mnuFileRDProp, &MainWindow::openReducedDepthDialog);
    onTriggered(mnuFileExit, &MainWindow::exitProgram);
    onTriggered(mnuTideGaugeValeport780, &MainWindow::openGaugeCapture);
    onTriggered(mnuAbout, &MainWindow::openAboutDialog);
    // "Tide gauge properties" has no action.
    connect(cmdGetVolume, &QPushButton::clicked, this, &MainWindow::queryVolume);
    connect(txtElevUser, &QLineEdit::returnPressed, this, &MainWindow::queryVolume);
    connect(ComCalibrate, &QPushButton::clicked, this, &MainWindow::openCalibrationPanel);
}

void MainWindow::buildWorkPanel() {
    ComCalibrate = place(new QPushButton(QStringLiteral("Calibrate"), FrameTES), "ComCalibrate",
                         {3120, 0, 975, 315});
    ComCalibrate->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));

    GridFraTESCalc = place(new FlexGrid(FrameTES), "GridFraTESCalc", {120, 360, 5415, 4335});
    GridFraTESCalc->setAccessibleName(QStringLiteral("Storage curve"));

    ChartFraTESCalc =
        place(new CurveChartView(FrameTES), "ChartFraTESCalc", {kChartLeft, kChartTop, 3615, 2535});
    ChartFraTESCalc->setAccessibleName(QStringLiteral("Storage curve chart"));

    FrameTESInterpolate = place(new QFrame(FrameTES), "FrameTESInterpolate",
                                {kEntryPanelLeft, 5040, 13875, kEntryPanelHeight});
    FrameTESInterpolate->setFrameStyle(QFrame::Box | QFrame::Sunken);
    buildDataEntryPanel();

    buildCalibrationPanel();
    // The indicator bars lie above every other control of the work panel.
    FrameGraphRTLy = indicatorBar(FrameTES, "FrameGraphRTLy");
    setGeometryTwips(*FrameGraphRTLy, 6720, 2280, 555, 30);
    FrameGraphRTLx = indicatorBar(FrameTES, "FrameGraphRTLx");
    setGeometryTwips(*FrameGraphRTLx, 6720, 2280, 30, 1000);
}

void MainWindow::buildDataEntryPanel() {
    QWidget* panel = FrameTESInterpolate;
    FrameMsgGV = place(new QGroupBox(QStringLiteral("Data Entry"), panel), "FrameMsgGV",
                       {240, 240, 9255, 2055});
    QWidget* group = FrameMsgGV;
    Label2 = label(group, "Label2", "Date:", {120, 720, 480, 255});
    Label3 = label(group, "Label3", "Year", {840, 480, 600, 255});
    Label4 = label(group, "Label4", "Month", {1560, 480, 720, 255});
    Label5 = label(group, "Label5", "Day", {2640, 480, 600, 255});
    cboYear = numberList(group, "cboYear", "Year", {600, 720, 855, 315}, 2000, 2020, 4);
    cboMonth = numberList(group, "cboMonth", "Month", {1560, 720, 855, 315}, 1, 12, 2);
    cboDate = numberList(group, "cboDate", "Day", {2520, 720, 855, 315}, 1, 31, 2);
    Label7 = label(group, "Label7", "Time:", {3840, 720, 480, 255});
    txtHour = entryBox(group, "txtHour", "Time: hour", {4320, 720, 615, 285},
                       Qt::AlignRight | Qt::AlignVCenter);
    Label6 = label(group, "Label6", ":", {4920, 720, 120, 255});
    txtMinute = entryBox(group, "txtMinute", "Time: minute", {5040, 720, 615, 285},
                         Qt::AlignLeft | Qt::AlignVCenter);
    Label1 = label(group, "Label1", "Water level/elevation:", {120, 1440, 1680, 255});
    txtElevUser = entryBox(group, "txtElevUser", "Water level/elevation:", {1800, 1440, 1695, 315},
                           Qt::AlignCenter);
    Label1->setBuddy(txtElevUser);
    txtVolume = entryBox(group, "txtVolume", "Volume", {3840, 1440, 1695, 315}, Qt::AlignLeft);
    txtVolume->hide();
    cmdGetVolume = place(new QPushButton(QStringLiteral("Get Volume"), group), "cmdGetVolume",
                         {4320, 1440, 1335, 315});

    const QFont labelFont = appFont(9.75, true);
    lblElev = label(panel, "lblElev", "Elevation:", {10920, 360, 1215, 255});
    txtElevDisplay = displayBox(panel, "txtElevDisplay", "Elevation:", {10440, 600, 2055, 615});
    lblVol = label(panel, "lblVol", "Volume:", {11040, 1320, 1215, 255});
    txtVolDisplay = displayBox(panel, "txtVolDisplay", "Volume:", {10440, 1560, 2055, 615});
    lblDispElevUnit = label(panel, "lblDispElevUnit", "", {12600, 840, 975, 255});
    lblDispVolUnit = label(panel, "lblDispVolUnit", "", {12600, 1800, 1095, 255});
    for (QLabel* l : {lblElev, lblVol, lblDispElevUnit, lblDispVolUnit}) {
        l->setFont(labelFont);
    }
}

void MainWindow::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    setWindowTitle(program.title + QStringLiteral(" v:") +
                   QString::fromStdString(program.version.shortText()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->geometry());
    }
    mnuFileSave->setEnabled(false);
    mnuFileSaveAs->setEnabled(false);
    mnuFileDownload->setEnabled(false);
    fillButtonFace(Frame1);
    Frame1->move(0, 0);
    showCoverPanel();
    fillButtonFace(FrameTES);
    FrameTES->move(0, 0);
    ResetStorageCurve(GridFraTESCalc->table(), CurveReset::Load, GridFraTESCalc->widthTwips());
    ProgramState& state = m_app.state();
    state.elevationUnit = "Meters";
    state.volumeUnit = "Cu. Meter";
    fillDateFields();
    lblDispElevUnit->setText(QString::fromStdString(state.elevationUnit));
    lblDispVolUnit->setText(QString::fromStdString(state.volumeUnit));
    applyLayout();
}

void MainWindow::fillDateFields() {
    const QDate today = m_app.services().locale.today();
    cboYear->setEditText(QString::number(today.year()));
    cboMonth->setEditText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    cboDate->setEditText(QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
}

void MainWindow::showCoverPanel() {
    Frame1->raise();
    FrameTES->setEnabled(false);
    m_workPanelInFront = false;
}

void MainWindow::showWorkPanel() {
    FrameTES->raise();
    FrameTES->setEnabled(true);
    m_workPanelInFront = true;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout() {
    if (isMinimized()) {
        return;
    }
    const QSize outer = frameGeometry().size();
    // The rules speak of the outer size; Qt sizes the inside, so the border is taken off.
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
        for (QWidget* panel : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(FrameTES)}) {
            setWidthTwips(*panel, *layout.panelWidth);
        }
        setWidthTwips(*ChartFraTESCalc, *layout.chartWidth);
        setWidthTwips(*FrameTESInterpolate, *layout.entryPanelWidth);
    }
    if (layout.growHeightTo) {
        if (isMaximized() || isFullScreen()) {
            return;
        }
        resize(width(), toPixelsY(*this, *layout.growHeightTo) - border.height());
    } else {
        for (QWidget* panel : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(FrameTES)}) {
            setHeightTwips(*panel, *layout.panelHeight);
        }
        setHeightTwips(*ChartFraTESCalc, *layout.chartHeight);
        setHeightTwips(*GridFraTESCalc, *layout.gridHeight);
        FrameTESInterpolate->move(FrameTESInterpolate->x(),
                                  toPixelsY(*this, *layout.entryPanelTop));
    }
    update();
    if (!FrameGraphRTLy->isHidden()) {
        drawLevelIndicator();
    }
}

void MainWindow::onClosing() {
    m_app.windows().close<SplashScreen>();
}

void MainWindow::exitProgram() {
    m_app.windows().close(*this);
}

}  // namespace tavmeli
