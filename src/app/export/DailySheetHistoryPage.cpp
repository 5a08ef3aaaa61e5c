/*
 * Lays out one page from top to bottom along a running y: a bold title, a heading row, one row per
 * entry, then the volume chart in what remains. The texts arrive finished in DailySheetHistory;
 * the chart alone derives something, its scale, from the lowest and highest volume present.
 * Heights come from font metrics taken for the painter's device, so the layout follows the
 * resolution painted at.
 */
#include "app/export/DailySheetHistoryPage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

#include "app/export/DailySheetHistory.h"

namespace tavmeli {
namespace {

// The chart takes what is left below the table, at most this share of the page.
constexpr double kChartShare = 0.3;

// Needs one entry in volumes per row: the dates under the axis come from rows, the points from
// volumes, and both must span the same days.
void paintVolumeChart(QPainter& painter, const DailySheetHistory& history, const QRectF& area,
                      const QFont& table) {
    const QFontMetricsF metrics(table, painter.device());
    // Starting inverted, at plus and minus infinity, lets the first volume replace both; low <=
    // high then tells whether there was any volume.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const std::optional<double>& volume : history.volumes) {
        if (volume) {
            low = std::min(low, *volume);
            high = std::max(high, *volume);
        }
    }
    painter.setFont(table);
    const QString lowText = low <= high ? QString::number(low, 'f', 0) : QString();
    const QString highText = low <= high ? QString::number(high, 'f', 0) : QString();
    const double labelWidth =
        std::max(metrics.horizontalAdvance(highText), metrics.horizontalAdvance(lowText)) +
        metrics.averageCharWidth();
    // Leaves one text line above for the caption and one and a half below for the dates: with a
    // text height of 10, an area 100 high gives a plot 75 high.
    const QRectF plot(area.left() + labelWidth, area.top() + metrics.height(),
                      area.width() - labelWidth, area.height() - metrics.height() * 2.5);
    painter.drawText(QPointF(area.left(), area.top() + metrics.ascent()),
                     QStringLiteral("Stored volume at the daily hour"));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(plot);
    if (!history.rows.empty()) {
        painter.drawText(QPointF(plot.left(), plot.bottom() + metrics.height()),
                         history.rows.front()[0]);
        const QString last = history.rows.back()[0];
        painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(last),
                                 plot.bottom() + metrics.height()),
                         last);
    }
    if (!(low <= high)) {
        return;
    }
    painter.drawText(QPointF(area.left(), plot.top() + metrics.ascent()), highText);
    painter.drawText(QPointF(area.left(), plot.bottom()), lowText);
    // Equal volumes would make yAt divide by zero; a span of 1 puts them on a level line at the
    // lower margin.
    const double span = high > low ? high - low : 1.0;
    const std::size_t count = history.volumes.size();
    // With 30 entries, k = 0 falls on the left edge and k = 29 on the right; a single entry has no
    // interval to divide by and is centred.
    const auto xAt = [&](std::size_t k) {
        return count > 1 ? plot.left() + plot.width() * static_cast<double>(k) /
                                             static_cast<double>(count - 1)
                         : plot.center().x();
    };
    // Keeps 5 % of the height free at both ends: in a plot 100 high with its bottom at 200, low
    // lands at 195 and high at 105.
    const auto yAt = [&](double volume) {
        return plot.bottom() - (volume - low) / span * plot.height() * 0.9 - plot.height() * 0.05;
    };
    QPainterPath line;
    bool drawing = false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<double>& volume = history.volumes[k];
        if (!volume) {
            drawing = false;
            continue;
        }
        const QPointF point(xAt(k), yAt(*volume));
        if (drawing) {
            line.lineTo(point);
        } else {
            line.moveTo(point);
            // A day alone between gaps shows as a dot.
            line.addEllipse(point, 1.0, 1.0);
            // The ellipse ends on its own rim, so the position returns to the centre for the next
            // day's line to start there.
            line.moveTo(point);
        }
        drawing = true;
    }
    painter.setPen(QPen(QColor(0x2e, 0x8b, 0x3e), 1.5));
    painter.drawPath(line);
    painter.setPen(QPen(Qt::black, 0));
}

}  // namespace

void paintDailySheetHistory(QPainter& painter, const DailySheetHistory& history, const QRectF& area,
                            const QFont& body, const QFont& table) {
    QFont bold = body;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF title(bold, painter.device());
    double y = area.top();
    painter.drawText(QPointF(area.left(), y + title.ascent()), history.title);
    y += title.height() * 1.5;

    const QFontMetricsF cells(table, painter.device());
    const double line = cells.height() * 1.15;
    const double columnWidth = area.width() / DailySheetHistory::kColumns;
    // Writes with the painter's current font and advances y, so the font must be set before the
    // call.
    const auto row = [&](const std::array<QString, DailySheetHistory::kColumns>& texts) {
        for (int column = 0; column < DailySheetHistory::kColumns; ++column) {
            const QRectF cell(area.left() + column * columnWidth, y,
                              columnWidth - cells.averageCharWidth(), line);
            painter.drawText(cell,
                             (column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             texts.at(static_cast<std::size_t>(column)));
        }
        y += line;
    };
    QFont headFont = table;
    headFont.setBold(true);
    painter.setFont(headFont);
    row(history.headings);
    painter.setFont(table);
    for (const auto& texts : history.rows) {
        row(texts);
    }
    y += line;
    // For an area 1000 high, 500 left gives a chart of 300, and 200 left gives 200. The inner max
    // keeps the upper bound from falling below zero, which std::clamp requires.
    const double chartHeight =
        std::clamp(area.bottom() - y, 0.0, std::max(0.0, area.height() * kChartShare));
    paintVolumeChart(painter, history, QRectF(area.left(), y, area.width(), chartHeight), table);
}

}  // namespace tavmeli
