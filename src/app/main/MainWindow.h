#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "app/ManagedWindow.h"
#include "query/CurveElevationIndex.h"
#include "ui/FlexGrid.h"

namespace tavmeli {

class CalibrationMarker;
class CalibrationPanel;
class CurveChartView;

// The chart's two scale modes: both axes 0 to 1000, or from the curve's first and last rows.
enum class ChartScale { Fixed, FromData };

// The size of the large level and volume display boxes' bold face; longer numbers are shrunk.
inline constexpr qreal kDisplayBoxPoints = 18;

// The main window: the menus, the cover panel and the work panel with the storage curve table,
// the chart, the data-entry and result panel and what is drawn over the chart.
class MainWindow final : public ManagedWindow<QMainWindow> {
    Q_OBJECT
  public:
    explicit MainWindow(Application& context);

    // Exactly one of the two panels is in front; the work panel is not operable while covered.
    void showCoverPanel();
    void showWorkPanel();
    bool isWorkPanelShown() const { return m_workPanelInFront; }

    // Curve chart set-up (src/curve/MainMenuCurveChart.cpp). False when the set-up failed.
    bool setUpChart(ChartScale scale);
    // Level indicator (src/query/MainMenuLevelIndicator.cpp). False when it could not be drawn.
    bool drawLevelIndicator();

    // Menu and control handlers, each defined in its subsystem's folder.
    void newProject();              // src/curve/MainMenuProjectFiles.cpp
    void openProject();             // src/curve/MainMenuProjectFiles.cpp
    void saveProject();             // src/curve/MainMenuProjectFiles.cpp
    void saveProjectAs();           // src/curve/MainMenuProjectFiles.cpp
    void queryVolume();             // src/query/MainMenuVolumeQuery.cpp
    void openCalibrationPanel();    // src/query/MainMenuCalibration.cpp
    void openReportImport();        // src/import/MainMenuImport.cpp
    void openUnitsDialog();         // src/dialogs/MainMenuDialogs.cpp
    void openReducedDepthDialog();  // src/dialogs/MainMenuDialogs.cpp
    void openAboutDialog();         // src/dialogs/MainMenuDialogs.cpp
    void openGaugeCapture();        // src/serial/MainMenuSerial.cpp
    void exitProgram();

    // The menus.
    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QMenu* mnuFileDownload;
    QAction* mnuDownloadTerramodel;
    QAction* mnuFileUnits;
    QAction* mnuFileRDProp;
    QAction* mnuFileExit;
    QMenu* mnuTideGauge;
    QAction* mnuTideGaugeProp;
    QMenu* mnuCommProp;
    QAction* mnuTideGaugeValeport780;
    QAction* mnuAbout;

    // The panels.
    QFrame* Frame1;
    QFrame* FrameTES;

    // The work panel.
    QPushButton* ComCalibrate;
    FlexGrid* GridFraTESCalc;
    CurveChartView* ChartFraTESCalc;
    QFrame* FrameGraphRTLy;
    QFrame* FrameGraphRTLx;
    QFrame* FrameTESInterpolate;

    // The data-entry and result panel.
    QGroupBox* FrameMsgGV;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QComboBox* cboYear;
    QComboBox* cboMonth;
    QComboBox* cboDate;
    QLineEdit* txtHour;
    QLineEdit* txtMinute;
    QLineEdit* txtElevUser;
    QLineEdit* txtVolume;
    QPushButton* cmdGetVolume;
    QLabel* lblElev;
    QLineEdit* txtElevDisplay;
    QLabel* lblVol;
    QLineEdit* txtVolDisplay;
    QLabel* lblDispElevUnit;
    QLabel* lblDispVolUnit;

    // Project files (src/curve).
    // The name last confirmed in File › New; Save Data writes to it.
    QString projectFileName() const { return m_projectFileName; }
    QString m_projectFileName;
    // Where the Open and Save Data As dialogs start.
    QString projectFolder() const;
    // Ends a failed Open: normal pointer and the open-failure message.
    void reportOpenFailure();
    // Writes the table as a project file; false (after the message) when the save failed.
    bool saveProjectFile(const QString& path);

    // Curve chart (src/curve).

    // Volume query and level indicator (src/query).
    // The volume at the level, rounded to three decimals, 0 when no data row lies above it;
    // empty when the level lies below the first row or a cell it needs is not a number.
    std::optional<double> interpolateVolume(double level);
    CurveElevationIndex m_curveElevations;

    // Calibration panel (src/query).
    CalibrationPanel* FrameCalibrate;
    CalibrationMarker* UserCtlCalib;
    // Builds the panel and the marker above the chart and below the indicator bars.
    void buildCalibrationPanel();

    // Report import (src/import).

  protected:
    void onOpened() override;
    void onClosing() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();
    void buildWorkPanel();
    void buildDataEntryPanel();
    void fillDateFields();
    void connectCommands();
    void applyLayout();

    QWidget* m_client;
    bool m_workPanelInFront = false;
};

}  // namespace tavmeli
