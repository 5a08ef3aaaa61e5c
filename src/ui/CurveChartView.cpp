/*
 * Draws a curve of volumes and elevations as a line series over two value axes, thinned to suit
 * the plot's width in pixels. The points lie in one of two stores, numbers shared with the curve
 * or the view's own copy, and drawCurveOf empties the one it does not use. A new X range only
 * marks the drawn points stale. bringUpToDate then settles the layout first and thins afterwards,
 * because the number of columns comes from the laid-out plot area. The methods that render or
 * measure call it themselves.
 */
#include "ui/CurveChartView.h"

#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/ChartDecimation.h"
#include "curve/CurvePoints.h"
#include "ui/StorageCurveModel.h"
#include "units/Twips.h"

namespace tavmeli {
namespace {

// Curves with at most this many points show a marker on each point, so a single point is seen.
constexpr std::size_t kMarkedPointsLimit = 60;

}  // namespace

CurveChartView::CurveChartView(QWidget* parent)
    : QChartView(parent),
      m_chart(new QChart),
      m_series(new QLineSeries),
      m_axisX(new QValueAxis),
      m_axisY(new QValueAxis) {
    // With no frame and no scroll bars the viewport fills the widget, which plotRectangle relies
    // on when it takes the widget's height for viewport coordinates.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);

    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setLocalizeNumbers(true);
    // The chart takes ownership of the series and axes. They must be added to it before the series
    // can be attached to the axes.
    m_chart->addSeries(m_series);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    m_series->setMarkerSize(6);
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setTickCount(6);
    }
    setChart(m_chart);
    // A reference to the pointer, so the new item lands in the array and not in a copy.
    for (QGraphicsEllipseItem*& marker : m_endMarkers) {
        // Children of the chart, which does not clip them to its plot area.
        marker = new QGraphicsEllipseItem(m_chart);
        marker->setPen(Qt::NoPen);
        marker->setZValue(1000);
        marker->hide();
    }
    // The plot area can also move without new points, for instance when axis labels grow wider,
    // and the markers have to follow.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeEndMarkers(); });
    applyRange(Axis::X);
    applyRange(Axis::Y);
}

void CurveChartView::setXYChartType() {
    // Nothing to switch: the line series over two value axes is the XY chart.
}

int CurveChartView::index(Axis axis) {
    return axis == Axis::X ? 0 : 1;
}

QValueAxis* CurveChartView::axisOf(Axis axis) const {
    return axis == Axis::X ? m_axisX : m_axisY;
}

void CurveChartView::setAxisTitle(Axis axis, const QString& title) {
    axisOf(axis)->setTitleText(title);
}

QString CurveChartView::axisTitle(Axis axis) const {
    return axisOf(axis)->titleText();
}

// The value is kept as asked, and the axis shows what axisDisplay makes of the pair. axisMaximum
// gives back the asked value, not the shown one.
void CurveChartView::setAxisMaximum(Axis axis, double maximum) {
    m_requested[index(axis)].maximum = maximum;
    applyRange(axis);
}

void CurveChartView::setAxisMinimum(Axis axis, double minimum) {
    m_requested[index(axis)].minimum = minimum;
    applyRange(axis);
}

double CurveChartView::axisMaximum(Axis axis) const {
    return m_requested[index(axis)].maximum;
}

double CurveChartView::axisMinimum(Axis axis) const {
    return m_requested[index(axis)].minimum;
}

AxisDisplay CurveChartView::axisShown(Axis axis) const {
    const Range& range = m_requested[index(axis)];
    return axisDisplay(range.minimum, range.maximum);
}

// Only the X range takes part in the thinning, so a new Y range leaves the chosen points valid.
// The thinning itself waits for bringUpToDate, so setting both X limits costs one pass.
void CurveChartView::applyRange(Axis axis) {
    const AxisDisplay shown = axisShown(axis);
    QValueAxis* valueAxis = axisOf(axis);
    valueAxis->setRange(shown.low, shown.high);
    valueAxis->setReverse(shown.reversed);
    if (axis == Axis::X) {
        m_pointsStale = true;
    }
}

// A curve that yields no ends leaves those taken earlier in place.
void CurveChartView::takeCurveEnds(const StorageCurveModel& model) {
    if (std::optional<CurveEnds> ends = curveEndsOf(model.curve())) {
        m_curveEnds = std::move(ends);
    }
}

const std::optional<CurveEnds>& CurveChartView::curveEnds() const {
    return m_curveEnds;
}

// Shares the curve's numbers without copying when each row has both values. A single NaN, or no
// shared numbers at all, switches to the view's own list of points.
void CurveChartView::drawCurveOf(const StorageCurveModel& model, const NumberSeparators& format) {
    const StorageCurve& curve = model.curve();
    std::shared_ptr<const std::vector<CurveRowNumbers>> numbers = curve.sharedNumbers(format);
    const bool everyRowANumber =
        numbers != nullptr &&
        std::none_of(numbers->begin(), numbers->end(), [](const CurveRowNumbers& row) {
            return std::isnan(row.elevation) || std::isnan(row.volume);
        });
    if (everyRowANumber) {
        m_sharedNumbers = std::move(numbers);
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<ChartPoint>().swap(m_ownPoints);
    } else {
        m_sharedNumbers.reset();
        m_ownPoints = curveChartPoints(curve, format);
    }
    pointsChanged();
}

void CurveChartView::pointsChanged() {
    // Judged by the full count before thinning: 60 points get markers, 61 do not.
    m_series->setPointsVisible(pointCount() <= kMarkedPointsLimit);
    m_pointsStale = true;
    bringUpToDate();
}

std::size_t CurveChartView::pointCount() const {
    return m_sharedNumbers != nullptr ? m_sharedNumbers->size() : m_ownPoints.size();
}

// Gives the points before thinning, as a copy; drawnPointCount counts those left after it.
std::vector<ChartPoint> CurveChartView::chartData() const {
    if (m_sharedNumbers == nullptr) {
        return m_ownPoints;
    }
    std::vector<ChartPoint> points;
    points.reserve(m_sharedNumbers->size());
    for (const CurveRowNumbers& row : *m_sharedNumbers) {
        points.push_back({row.volume, row.elevation});
    }
    return points;
}

int CurveChartView::drawnPointCount() const {
    return static_cast<int>(m_series->count());
}

// repaint() paints before it returns, where update() would wait for the event loop.
void CurveChartView::refresh() {
    bringUpToDate();
    viewport()->repaint();
}

// The viewport is stretched to fill the target, so a target of other proportions distorts the
// picture.
void CurveChartView::renderInto(QPainter& painter, const QRectF& target) {
    bringUpToDate();
    render(&painter, target, viewport()->rect(), Qt::IgnoreAspectRatio);
}

// The base class resizes the chart first; thinning before that would use the old width.
void CurveChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    bringUpToDate();
}

void CurveChartView::bringUpToDate() {
    // Calls the base class's handler directly, because this class's own resizeEvent would come
    // back here.
    if (m_chart->size() != QSizeF(viewport()->size())) {
        // A hidden widget receives its resize event only when shown; the chart follows now.
        QResizeEvent resize(size(), size());
        QChartView::resizeEvent(&resize);
    }
    // A pending layout would otherwise run later, and the plot area read below would be out of
    // date.
    if (QGraphicsLayout* layout = m_chart->layout()) {
        layout->activate();
    }
    updateDrawnPoints();
}

void CurveChartView::updateDrawnPoints() {
    // Rounded up and at least 1: a plot 412.3 wide gives 413 columns, and one without width still
    // gives 1.
    const int columns = std::max(1, static_cast<int>(std::ceil(m_chart->plotArea().width())));
    if (!m_pointsStale && columns == m_drawnColumns) {
        return;
    }
    const AxisDisplay shown = axisShown(Axis::X);
    // The shared numbers are read row by row through the lambda, which spares building a full list
    // of points first.
    const std::vector<ChartPoint> drawn =
        m_sharedNumbers != nullptr
            ? decimateForColumns(
                  m_sharedNumbers->size(),
                  [&numbers = *m_sharedNumbers](std::size_t i) {
                      return ChartPoint{numbers[i].volume, numbers[i].elevation};
                  },
                  shown.low, shown.high, columns)
            : decimateForColumns(m_ownPoints, shown.low, shown.high, columns);
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(drawn.size()));
    for (const ChartPoint& point : drawn) {
        list.append(QPointF(point.x, point.y));
    }
    // Replaces the whole list in one call, so the chart is told once and not for each point.
    m_series->replace(list);
    m_pointsStale = false;
    m_drawnColumns = columns;
    // Taken from the thinned list. A single point is both first and last; an empty list leaves no
    // ends, which hides the markers.
    m_drawnEnds.reset();
    if (!list.isEmpty()) {
        m_drawnEnds = std::pair{list.constFirst(), list.constLast()};
    }
    placeEndMarkers();
}

void CurveChartView::placeEndMarkers() {
    // End markers go with the series' own point markers and match their size: marker size 6 with a
    // pen 2 wide gives a diameter of 14.
    const bool shown = m_drawnEnds && m_series->pointsVisible();
    // The series draws a marker of the marker size as its radius, outlined by its pen.
    const qreal diameter = 2 * m_series->markerSize() + m_series->pen().widthF();
    for (std::size_t i = 0; i < m_endMarkers.size(); ++i) {
        QGraphicsEllipseItem* marker = m_endMarkers[i];
        marker->setVisible(shown);
        if (!shown) {
            continue;
        }
        const QPointF point = i == 0 ? m_drawnEnds->first : m_drawnEnds->second;
        // The position is in the chart's coordinates, which the markers share as its children. The
        // margin of one unit below keeps a point that lies right on the plot's edge.
        const QPointF at = m_chart->mapToPosition(point, m_series);
        // A point outside the axes' range is not drawn at all.
        marker->setVisible(m_chart->plotArea().adjusted(-1, -1, 1, 1).contains(at));
        marker->setBrush(m_series->color());
        marker->setRect(QRectF(at.x() - diameter / 2, at.y() - diameter / 2, diameter, diameter));
    }
}

// Gives left, bottom, right and top in twips, with heights measured up from the widget's lower
// edge. At 96 dpi a pixel is 15 twips, so in a widget 300 high a plot bottom at 260 becomes 40 ×
// 15 = 600.
PlotRectangle CurveChartView::plotRectangle() {
    bringUpToDate();
    const QRectF area = viewportTransform().mapRect(m_chart->mapRectToScene(m_chart->plotArea()));
    const double height = this->height();
    const double twipsPerPixelX = kTwipsPerInch / static_cast<double>(logicalDpiX());
    const double twipsPerPixelY = kTwipsPerInch / static_cast<double>(logicalDpiY());
    return {area.left() * twipsPerPixelX, (height - area.bottom()) * twipsPerPixelY,
            area.right() * twipsPerPixelX, (height - area.top()) * twipsPerPixelY};
}

// Goes from values to chart, scene and viewport in turn. The result is in pixels with y downwards,
// unlike plotRectangle.
QPointF CurveChartView::pixelPositionOf(double x, double y) {
    bringUpToDate();
    const QPointF inChart = m_chart->mapToPosition(QPointF(x, y), m_series);
    return viewportTransform().map(m_chart->mapToScene(inChart));
}

}  // namespace tavmeli
