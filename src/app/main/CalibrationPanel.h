#pragma once

#include <QGroupBox>
#include <optional>

#include "calibration/CalibrationGeometry.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tavmeli {

class Application;
class CalibrationMarker;
class CurveChartView;
struct CalibrationButtonRow;
struct CalibrationEditRow;
struct CalibrationBarRow;

// The calibration panel: the operator moves the marker over the chart to the chart's edges, the
// plot rectangle's edges and trial plot grid edges set by four offset bars, tests where a volume
// or an elevation falls, and applies the offsets for the level indicator.
class CalibrationPanel final : public QGroupBox {
    Q_OBJECT
  public:
    CalibrationPanel(QWidget* parent, Application& app, CurveChartView& chart,
                     CalibrationMarker& marker);

    // The "Calibrate" button: places and shows the panel and the marker, then sets the bars
    // from the offsets; a bar's change handling runs only when its value changes.
    void openPanel();

  private Q_SLOTS:
    void moveMarkerToGraphTop();
    void moveMarkerToGraphLeft();
    void showGraphHeight();
    void showGraphWidth();
    void moveMarkerToPlotMinX();
    void moveMarkerToPlotMaxX();
    void moveMarkerToPlotMinY();
    void moveMarkerToPlotMaxY();
    void moveMarkerToGridLeft();
    void moveMarkerToGridRight();
    void moveMarkerToGridTop();
    void moveMarkerToGridBottom();
    // Puts the marker where the chart draws the volume (or elevation) typed in the test box.
    void testVolume();
    void testElevation();
    // Stores the bars' offsets for the level indicator; the panel stays open.
    void applyCalibration();
    void closePanel();

  private:
    // The layout table names the controls it creates and the slots their buttons run.
    friend struct CalibrationPanelLayout;

    void paintBackground();
    void addButton(const CalibrationButtonRow& row);
    void addTestEdit(const CalibrationEditRow& row);
    void addOffsetBar(const CalibrationBarRow& row);
    void emphasiseCloseButton();
    QScrollBar* barAt(GridEdge edge) const;
    QPushButton* buttonAt(GridEdge edge) const;

    ChartPlace chartPlace() const;
    PlotRectangle plotRectangle() const;
    void showNumber(QPushButton& button, double value);
    // Puts the marker on the trial grid edge that the bar's value sets and shows the offset.
    void followBar(GridEdge edge, int value);
    // The number in a test box, or nothing after telling the operator what is wrong.
    std::optional<double> enteredValue(const QLineEdit& edit);

    Application& m_app;
    CurveChartView& m_chart;
    CalibrationMarker& m_marker;

    QPushButton* m_graphTopButton = nullptr;
    QPushButton* m_graphLeftButton = nullptr;
    QPushButton* m_graphHeightButton = nullptr;
    QPushButton* m_graphWidthButton = nullptr;
    QPushButton* m_plotMinXButton = nullptr;
    QPushButton* m_plotMaxXButton = nullptr;
    QPushButton* m_plotMinYButton = nullptr;
    QPushButton* m_plotMaxYButton = nullptr;
    QPushButton* m_gridLeftButton = nullptr;
    QPushButton* m_gridRightButton = nullptr;
    QPushButton* m_gridTopButton = nullptr;
    QPushButton* m_gridBottomButton = nullptr;
    QPushButton* m_testXButton = nullptr;
    QLineEdit* m_testXEdit = nullptr;
    QPushButton* m_testYButton = nullptr;
    QLineEdit* m_testYEdit = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QScrollBar* m_gridLeftBar = nullptr;
    QScrollBar* m_gridRightBar = nullptr;
    QScrollBar* m_gridTopBar = nullptr;
    QScrollBar* m_gridBottomBar = nullptr;
};

}  // namespace tavmeli
