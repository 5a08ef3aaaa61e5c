#pragma once

#include <QChartView>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "chart/ChartAxes.h"
#include "curve/CurveAxisRange.h"
#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

class QChart;
class QGraphicsEllipseItem;
class QLineSeries;
class QValueAxis;

namespace tavmeli {

class StorageCurveModel;

// The XY chart of the storage curve on Qt Charts, with the operations the chart set-up and the
// drawings over the chart need: axis titles and ranges, the data, a repaint and the plot
// rectangle. The plot rectangle it reports is the rectangle in which the data grid is drawn, in
// twips from the chart's left and bottom edges, read afresh at every call. The whole curve is
// kept; only what the plot's pixel columns can show is handed to the drawing. The chart takes the
// curve from the model when it is set up, not at every change of the model, so a curve that could
// not be set up leaves the chart (and what scales by its ends) as it was.
class CurveChartView final : public QChartView {
    Q_OBJECT
  public:
    enum class Axis { X = 0, Y = 1 };

    explicit CurveChartView(QWidget* parent = nullptr);

    // The chart draws one kind only, the two-dimensional XY line chart.
    void setXYChartType();

    void setAxisTitle(Axis axis, const QString& title);
    QString axisTitle(Axis axis) const;
    // The range as given; see axisDisplay for what is shown when maximum is not above minimum.
    void setAxisMaximum(Axis axis, double maximum);
    void setAxisMinimum(Axis axis, double minimum);
    double axisMaximum(Axis axis) const;
    double axisMinimum(Axis axis) const;
    AxisDisplay axisShown(Axis axis) const;

    // Takes the first and last rows of the model's curve, which the level indicator and the
    // calibration scale by; a curve without rows leaves the ends as they were.
    void takeCurveEnds(const StorageCurveModel& model);
    // The ends last taken; nothing before the first set-up.
    const std::optional<CurveEnds>& curveEnds() const;
    // Replaces the drawn curve with the model's rows, each point (volume, elevation) read with the
    // locale-aware conversion; rows that are not numbers have no point. A curve that kept its
    // numbers for the format is shared, not copied.
    void drawCurveOf(const StorageCurveModel& model, const NumberSeparators& format);
    // The whole curve's points, first to last.
    std::vector<ChartPoint> chartData() const;
    // The points handed to the drawing after the reduction to the plot's pixel columns.
    int drawnPointCount() const;

    // Brings layout and drawing up to date and repaints now.
    void refresh();
    // Draws the chart as it is shown, scaled into the target rectangle, on any painter (an image,
    // an SVG or a PDF page); text stays text on vector devices.
    void renderInto(QPainter& painter, const QRectF& target);

    PlotRectangle plotRectangle();
    // Where the chart draws the point (x, y), in pixels of this widget.
    QPointF pixelPositionOf(double x, double y);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Range {
        double minimum = 0.0;
        double maximum = 0.0;
    };
    static int index(Axis axis);
    QValueAxis* axisOf(Axis axis) const;
    void applyRange(Axis axis);
    // Makes the chart's size, layout and drawn points match the widget as it is now.
    void bringUpToDate();
    void updateDrawnPoints();
    std::size_t pointCount() const;
    void pointsChanged();
    // The markers of the first and last points, drawn over the plot area's edge: the series'
    // own are cut off there, where a curve's ends lie when the axes span it exactly.
    void placeEndMarkers();

    QChart* m_chart;
    QLineSeries* m_series;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    Range m_requested[2];
    // The curve's points: the numbers the curve kept, shared, when every row is a number, or
    // points of its own.
    std::shared_ptr<const std::vector<CurveRowNumbers>> m_sharedNumbers;
    std::vector<ChartPoint> m_ownPoints;
    std::optional<CurveEnds> m_curveEnds;
    bool m_pointsStale = true;
    int m_drawnColumns = -1;
    std::array<QGraphicsEllipseItem*, 2> m_endMarkers{};
    std::optional<std::pair<QPointF, QPointF>> m_drawnEnds;
};

}  // namespace tavmeli
