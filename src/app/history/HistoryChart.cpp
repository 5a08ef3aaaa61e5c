/*
 * Draws level and stored volume over time in one chart, level against the left axis and volume
 * against the right. showLines rebuilds the picture on each call: it drops the old series, makes
 * new axes, sets their ranges and then adds one series for each unbroken piece. Axis titles live
 * in members, so the units given to setUnits outlast the axes they were first written on.
 */
#include "app/history/HistoryChart.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <limits>

namespace tavmeli {
namespace {

const QColor kLevelColour(0x1f, 0x5f, 0xbf);
const QColor kVolumeColour(0x2e, 0x8b, 0x3e);

// The lowest and highest y of the pieces, a little apart when they are one value.
std::pair<double, double> rangeOf(const std::vector<std::vector<ChartPoint>>& pieces) {
    // Starting from an inverted range lets the first point set both ends.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const auto& piece : pieces) {
        for (const ChartPoint& point : piece) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    }
    // Still inverted means there was no point at all; 0 to 1 gives the axis a usable range.
    if (!(low <= high)) {
        return {0.0, 1.0};
    }
    // Adds 5% of the span at each end: 10 to 20 becomes 9.5 to 20.5. A single value has no span,
    // so 5% of its size is used, but at least 1: 100 gives 95 to 105, and 4 gives 3 to 5.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(low) * 0.05);
    return {low - margin, high + margin};
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("historyChart"));
    setAccessibleName(QStringLiteral("History chart"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignTop);
    chart()->setAnimationOptions(QChart::NoAnimation);
    // The axes have to exist before setUnits, which writes the titles straight onto them.
    makeAxes();
    setUnits({}, {});
}

void HistoryChart::makeAxes() {
    QChart* chart = this->chart();
    // A date-time axis painted once without a series draws nothing after one is attached, so
    // each new set of lines gets new axes.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        // removeAxis hands ownership back to the caller, so the axis must be deleted here.
        delete axis;
    }
    m_timeAxis = new QDateTimeAxis;
    m_timeAxis->setFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_timeAxis->setTickCount(6);
    m_timeAxis->setTitleText(QStringLiteral("Time"));
    m_levelAxis = new QValueAxis;
    m_levelAxis->setLabelFormat(QStringLiteral("%.2f"));
    // On the constructor's call the title is still empty; on later calls this restores the units
    // last set.
    m_levelAxis->setTitleText(m_levelTitle);
    m_volumeAxis = new QValueAxis;
    m_volumeAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_volumeAxis->setTitleText(m_volumeTitle);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_levelAxis, Qt::AlignLeft);
    chart->addAxis(m_volumeAxis, Qt::AlignRight);
}

void HistoryChart::setUnits(const QString& elevationUnit, const QString& volumeUnit) {
    const auto title = [](const char* name, const QString& unit) {
        const QString text = QString::fromLatin1(name);
        return unit.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, unit);
    };
    m_levelTitle = title(kLevelName, elevationUnit);
    m_volumeTitle = title(kVolumeName, volumeUnit);
    m_levelAxis->setTitleText(m_levelTitle);
    m_volumeAxis->setTitleText(m_volumeTitle);
}

int HistoryChart::plotColumns() const {
    const int width = static_cast<int>(chart()->plotArea().width());
    // Before the chart is laid out the plot area may have no width, so the widget's own width less
    // 160 stands in, with a floor of 100: a widget 640 wide gives 480, one 200 wide gives 100.
    return width > 0 ? width : std::max(100, this->width() - 160);
}

void HistoryChart::addPieces(const std::vector<std::vector<ChartPoint>>& pieces, const char* name,
                             const QColor& colour, QValueAxis* axis) {
    QChart* chart = this->chart();
    bool first = true;
    for (const auto& piece : pieces) {
        // A separate series for each piece leaves the gap between two pieces open, where a single
        // series would draw a line across it.
        auto* series = new QLineSeries(chart);
        series->setName(QString::fromLatin1(name));
        series->setPen(QPen(colour, 1.5));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(piece.size()));
        for (const ChartPoint& point : piece) {
            points.append({point.x, point.y});
        }
        series->replace(points);
        chart->addSeries(series);
        // An axis can be attached only once both it and the series belong to the chart, hence
        // after addSeries; the legend markers looked up below also exist only from then on.
        series->attachAxis(m_timeAxis);
        series->attachAxis(axis);
        // One entry in the legend for all the pieces of a line.
        if (!first) {
            for (QLegendMarker* marker : chart->legend()->markers(series)) {
                marker->setVisible(false);
            }
        }
        first = false;
    }
}

void HistoryChart::showLines(const HistoryChartLines& lines, double low, double high) {
    QChart* chart = this->chart();
    // The series go first, so that makeAxes removes axes that nothing is attached to any more.
    chart->removeAllSeries();
    makeAxes();
    // An empty or reversed period is widened to one hour from its start, in milliseconds: with low
    // and high both 0, high becomes 3600000.
    if (!(high > low)) {
        high = low + 3600.0 * 1000;
    }
    m_timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(low)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(high)));
    // Level and volume are scaled separately, since their sizes are unrelated.
    const auto [levelLow, levelHigh] = rangeOf(lines.level);
    m_levelAxis->setRange(levelLow, levelHigh);
    const auto [volumeLow, volumeHigh] = rangeOf(lines.volume);
    m_volumeAxis->setRange(volumeLow, volumeHigh);
    addPieces(lines.level, kLevelName, kLevelColour, m_levelAxis);
    addPieces(lines.volume, kVolumeName, kVolumeColour, m_volumeAxis);
    // Attaching a series takes the axis's range from it; the period shown is the range.
    m_timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(low)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(high)));
}

}  // namespace tavmeli
