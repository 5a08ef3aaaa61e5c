#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "calibration/CalibrationGeometry.h"

namespace tavmeli {

class Application;
class CalibrationMarker;
class CurveChartView;
class OverlayLine;

// The calibration panel: the operator moves the marker over the chart to the chart's edges, the
// plot rectangle's edges and trial plot grid edges set by four offset bars, tests where a volume
// or an elevation falls, and applies the offsets for the level indicator.
class CalibrationPanel final : public QGroupBox {
    Q_OBJECT
  public:
    CalibrationPanel(QWidget* parent, Application& context, CurveChartView& chart,
                     CalibrationMarker& marker);

    // The "Calibrate" button: places and shows the panel and the marker, then loads the bars
    // from the offsets; a bar's change handling runs only when its value changes.
    void openPanel();

    QPushButton* ComCalGraphTop;
    QPushButton* ComCalGraphLeft;
    QPushButton* ComCalGraphHeight;
    QPushButton* ComCalGraphWidth;
    QPushButton* ComCalPlotMinX;
    QPushButton* ComPlotMaxX;
    QPushButton* ComCalPlotMinY;
    QPushButton* ComCalPlotMaxY;
    QPushButton* ComCalGridLeft;
    QPushButton* ComCalGridRight;
    QPushButton* ComCalGridTop;
    QPushButton* ComCalGridBottom;
    QPushButton* ComCalTestX;
    QLineEdit* TextCalTestX;
    QPushButton* ComCalTestY;
    QLineEdit* TextCalTestY;
    QPushButton* ComCalApply;
    QPushButton* ComCalHide;
    QScrollBar* HScrollCalGridLeft;
    QScrollBar* HScrollCalGridRight;
    QScrollBar* VScrollCalGridTop;
    QScrollBar* VScrollCalGridBottom;
    std::array<OverlayLine*, 22> CalLine{};

  private:
    void buildPicture();
    QScrollBar* offsetBar(GridEdge bar, const char* name, const char* accessibleName, int left,
                          int top);
    QScrollBar* barOf(GridEdge bar) const;
    QPushButton* buttonOf(GridEdge bar) const;

    ChartPlace chartPlace() const;
    PlotRectangle plotRectangle() const;
    void setCaption(QPushButton* button, double value);

    void barChanged(GridEdge bar, int value);
    void gridButtonClicked(GridEdge bar);
    void graphLeftClicked();
    void graphTopClicked();
    void graphWidthClicked();
    void graphHeightClicked();
    void plotMinXClicked();
    void plotMaxXClicked();
    void plotMinYClicked();
    void plotMaxYClicked();
    void testXClicked();
    void testYClicked();
    void applyClicked();
    void hideClicked();
    // The number in a test box, or nothing after telling the operator what is wrong.
    std::optional<double> testValue(const QLineEdit& box);

    Application& m_app;
    CurveChartView& m_chart;
    CalibrationMarker& m_marker;
};

}  // namespace tavmeli
