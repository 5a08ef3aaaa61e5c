#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/ManagedWindow.h"
#include "app/main/CurveChartSetup.h"
#include "app/main/MainWindowMenuAdditions.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;

namespace tavmeli {

class CalibrationMarker;
class CalibrationPanel;
class CurveCheckPanel;
class CurveChartView;
class CurveTableView;
class LevelIndicator;
class LevelQueryPanel;
class ProjectCommands;
class ProjectFileActions;
class RecentFilesMenu;

// The main window: the menus, the cover panel and the work panel with the storage curve table,
// the chart, the level query panel, the calibration panel and the level indicator bars over the
// chart. On every resize the layout rules size the panels, the chart, the table and the query
// panel again, and bars that mark a level are drawn anew. The menu entries that open other
// windows say so by signals; entries of other commands come in through the menu additions.
class MainWindow final : public ManagedWindow<QMainWindow> {
    Q_OBJECT
  public:
    MainWindow(Application& app, const MainWindowMenuAdditions& menuAdditions);
    ~MainWindow() override;

    // The parts that commands added to the menus read.
    CurveChartView& curveChart() { return *m_curveChart; }
    CurveTableView& curveTable() { return *m_curveTable; }
    LevelIndicator& levelIndicator() { return *m_levelIndicator; }
    // Where the project file dialogs start.
    QString projectFolder() const;

    // Exactly one of the two panels is in front; the work panel is not operable while covered.
    void showCoverPanel();
    void showWorkPanel();
    bool isWorkPanelShown() const;

    // Sets the chart up from the curve; false when the set-up failed.
    bool setUpChart(ChartScale scale);
    // Marks the level last answered on the chart (the level box's level while no query has
    // answered) and shows it with its volume in the display boxes; false (with nothing changed)
    // when the level is no number, has no volume on the curve or the curve's first or last row is
    // not a number.
    bool drawLevelIndicator();

    // Follows a curve the import put in the application's model: sets the chart up from it, brings
    // the work panel forward, shows the window and enables the volume query. False when the chart
    // cannot be set up from the curve, the steps before it staying done. The status bar names
    // where the rows came from.
    bool showImportedCurve(const QString& source = QStringLiteral("the report"));
    // The same for a curve restored from the recovery file, which is in no file: the title marks
    // it unsaved, Save Data As is on (Save Data only with a name from New) and closing asks.
    bool showRestoredCurve();

    // The name last confirmed in File › New; Save Data writes to it.
    QString projectFileName() const;

    // With unsaved changes, asks whether to save them (and saves), discard them or cancel;
    // `then` goes on once the window may close or the curve may be replaced: at once, or once
    // the save succeeded; never on Cancel or a failed save.
    void settleUnsavedChanges(std::function<void()> then);

  Q_SIGNALS:
    // A curve is shown (the work panel in front) or not.
    void curveShownChanged(bool shown);
    // Menu entries that open windows of their own.
    void importReportChosen();
    void measurementUnitsChosen();
    void reducedDepthPropertiesChosen();
    void tideGaugeCaptureChosen();
    void aboutChosen();
    // The window closes, which ends the program.
    void closing();

  public Q_SLOTS:
    void newProject();
    void openProject();
    // Opens the named project file as File › Open does after its dialog.
    void openProjectFile(const QString& path);
    void saveProject();
    void saveProjectAs();
    void queryVolume();

  protected:
    void onOpened() override;
    bool placesItself() const override { return true; }
    void onClosing() override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box asks about unsaved changes first.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void buildMenus(const MainWindowMenuAdditions& additions);
    void buildWorkPanel();
    void buildCalibration();
    void connectCommands();
    void applyLayoutRules();
    // Under a window manager, once it has framed the window: the whole frame, title bar
    // included, sized to the screen's available area (once; the operator may move and resize
    // it afterwards). Without a window manager there is no frame and nothing changes.
    void fitFrameToAvailableArea();
    // File › New once the question about unsaved changes is settled.
    void newSettledProject();
    // Opens the file once the question about unsaved changes is settled.
    void openSettledProjectFile(const QString& path);
    void openRecentFile(const QString& path);
    // After a successful open: the work panel in front, the query on, Save Data off.
    void showOpenedCurve();
    // A curve put in the model by the import or the recovery: the chart, the work panel, the
    // query; false when the chart cannot be set up from it.
    bool showBuiltCurve();
    // The answer on show belongs to a curve that is gone: the boxes and the bars are cleared.
    void forgetAnswer();
    // Places the bars for the answer's level and its volume and shows the answer in the display
    // boxes; false when the curve's first or last row is not a number.
    bool markLevel(double level, double volume);
    // The volume query's widgets on or off; the session's query is on while they are and the
    // work panel is in front.
    void setQueryOn(bool on);
    // Save Data in the menu and in the session's project file.
    void setSaveDataOn(bool on);
    void updateLevelQueryOn();

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QMenu* m_importMenu = nullptr;
    QAction* m_importTerramodelAction = nullptr;
    QAction* m_unitsAction = nullptr;
    QAction* m_reducedDepthAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_valeport780Action = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_userGuideAction = nullptr;
    RecentFilesMenu* m_recentMenu = nullptr;

    QFrame* m_coverPanel = nullptr;
    QFrame* m_workPanel = nullptr;
    bool m_workPanelInFront = false;
    // The query's widgets start on, as every widget does.
    bool m_queryOn = true;
    bool m_frameFitted = false;

    QPushButton* m_calibrateButton = nullptr;
    CurveTableView* m_curveTable = nullptr;
    CurveChartView* m_curveChart = nullptr;
    LevelQueryPanel* m_queryPanel = nullptr;
    CalibrationMarker* m_calibrationMarker = nullptr;
    CalibrationPanel* m_calibrationPanel = nullptr;
    CurveCheckPanel* m_curveCheck = nullptr;
    std::unique_ptr<LevelIndicator> m_levelIndicator;
    std::unique_ptr<CurveChartSetup> m_chartSetup;
    std::unique_ptr<ProjectCommands> m_projectCommands;
    ProjectFileActions* m_fileActions = nullptr;
};

}  // namespace tavmeli
