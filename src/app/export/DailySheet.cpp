/*
 * Paints a report of a water level on a paged device: the facts, the chart, the curve table and,
 * when given, a page of history. layoutFor measures everything and counts the pages before
 * anything is drawn, because each footer states the total. print then follows that layout and
 * carries the index of the next table row from page to page; pdf runs it on a writer in memory.
 * The page must be set up before print, as all measures come from the device. The chart is held by
 * reference and must outlive the sheet.
 */
#include "app/export/DailySheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "app/export/ChartImageExport.h"
#include "app/export/DailySheetHistory.h"
#include "app/export/DailySheetHistoryPage.h"
#include "ui/AppFont.h"

namespace tavmeli {
namespace {

constexpr double kMarginMillimetres = 15.0;
// The chart takes the page's width, at most this share of its height.
constexpr double kChartHeightShare = 0.42;
constexpr qreal kHeadingPoints = 14.0;
constexpr qreal kBodyPoints = 10.0;
constexpr qreal kTablePoints = 8.0;
constexpr qreal kFooterPoints = 8.0;

// Stands where the content leaves a text empty.
const QString kNoValue = QStringLiteral("\u2014");

}  // namespace

// Filled by layoutFor and only read afterwards. Lengths are in the device's pixels, so a layout
// fits only the device it was measured for.
struct DailySheet::Layout {
    double width = 0.0;
    double height = 0.0;
    double gap = 0.0;  // a blank line of body text
    QFont heading;
    QFont body;
    QFont table;
    QFont footer;
    double tableLine = 0.0;
    double footerTop = 0.0;
    double elevationWidth = 0.0;
    double volumeWidth = 0.0;
    double cellGap = 0.0;
    // From one column group's left edge to the next, the gap between groups included once
    // layoutFor is done.
    double groupWidth = 0.0;
    int columnsPerPage = 1;
    QRectF chart;
    double tableTopFirst = 0.0;
    // Lines in one column, not rows on the page: the page holds this many times columnsPerPage.
    // Zero means that the table starts on page two.
    int rowsFirst = 0;
    int rowsNext = 0;
    int pages = 1;
    // Pages up to the end of the curve table; pages also counts the history page.
    int curvePages = 1;
};

DailySheet::DailySheet(DailySheetContent content, const ChartImageExport& chart)
    : m_content(std::move(content)), m_chart(chart) {}

void DailySheet::setUpPage(QPagedPaintDevice& device, int dpi) {
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    // Only a PDF writer gets the resolution here; another device keeps its own.
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device)) {
        writer->setResolution(dpi);
    }
}

DailySheet::Layout DailySheet::layoutFor(QPainter& painter) const {
    Layout layout;
    const QPaintDevice* device = painter.device();
    // The device reports the area inside the margins, 180 by 267 mm for this A4 page, and drawing
    // starts at that area's corner.
    layout.width = device->width();
    layout.height = device->height();
    layout.heading = appFont(kHeadingPoints, true);
    layout.body = appFont(kBodyPoints);
    layout.table = appFont(kTablePoints);
    layout.footer = appFont(kFooterPoints);
    const QFontMetricsF body(layout.body, painter.device());
    const QFontMetricsF table(layout.table, painter.device());
    const QFontMetricsF footer(layout.footer, painter.device());
    layout.gap = body.height();
    layout.tableLine = table.height() * 1.15;
    layout.footerTop = layout.height - footer.height();

    QFont bold = layout.table;
    bold.setBold(true);
    const QFontMetricsF heads(bold, painter.device());
    // Each width starts at its bold heading and grows to the widest cell of all rows, so the
    // columns are equally wide on every page.
    layout.elevationWidth = heads.horizontalAdvance(m_content.elevationHeading);
    layout.volumeWidth = heads.horizontalAdvance(m_content.volumeHeading);
    for (const auto& [elevation, volume] : m_content.rows) {
        layout.elevationWidth = std::max(layout.elevationWidth, table.horizontalAdvance(elevation));
        layout.volumeWidth = std::max(layout.volumeWidth, table.horizontalAdvance(volume));
    }
    layout.cellGap = table.averageCharWidth() * 2;
    layout.groupWidth = layout.elevationWidth + layout.cellGap + layout.volumeWidth;
    const double groupGap = table.averageCharWidth() * 4;
    // n groups need only n - 1 gaps, so one gap is added to the page width before dividing. With a
    // width of 1000, groups of 180 and gaps of 20, 1020 / 200 gives 5 groups, which take 980. At
    // least one column remains even when it is wider than the page.
    layout.columnsPerPage = std::max(
        1,
        static_cast<int>(std::floor((layout.width + groupGap) / (layout.groupWidth + groupGap))));
    // From here on the gap is included, so paintTable finds a group's left edge by multiplying.
    layout.groupWidth += groupGap;

    // The head: the file's name, four lines of facts and a blank line, then the chart.
    const QFontMetricsF heading(layout.heading, painter.device());
    // Must add up to the same steps as paintHead takes; the 4 is the number of facts listed there.
    const double chartTop = heading.height() + layout.gap * 0.5 + body.height() * 4 + layout.gap;
    const QSizeF shown = m_chart.shownSize();
    // The chart fills the width unless that makes it too tall, and then shrinks in proportion. For
    // a page of 1000 by 1500 and a chart shown at 800 by 600, the height of 750 is cut to 630, the
    // width becomes 840 and the left edge 80. An empty size gives an empty rectangle instead of a
    // division by zero.
    double chartHeight = shown.isEmpty() ? 0.0 : layout.width * shown.height() / shown.width();
    chartHeight = std::min(chartHeight, layout.height * kChartHeightShare);
    const double chartWidth = shown.isEmpty() ? 0.0 : chartHeight * shown.width() / shown.height();
    layout.chart = QRectF((layout.width - chartWidth) / 2, chartTop, chartWidth, chartHeight);
    // The table's title line and its headings line come before its rows.
    layout.tableTopFirst = layout.chart.bottom() + layout.gap;
    const double tableEnd = layout.footerTop - layout.gap * 0.5;
    const double headLines = body.height() + layout.tableLine;
    layout.rowsFirst = std::max(
        0, static_cast<int>((tableEnd - layout.tableTopFirst - headLines) / layout.tableLine));
    // At least one row, so that perNext is never zero as a divisor and each further page makes
    // progress.
    layout.rowsNext = std::max(1, static_cast<int>((tableEnd - headLines) / layout.tableLine));
    const auto rows = static_cast<long long>(m_content.rows.size());
    const long long onFirst = static_cast<long long>(layout.rowsFirst) * layout.columnsPerPage;
    const long long perNext = static_cast<long long>(layout.rowsNext) * layout.columnsPerPage;
    layout.pages = 1;
    if (rows > onFirst) {
        // Rounds up to whole pages: 130 rows with 60 on the first page and 50 on each further one
        // give (70 + 49) / 50 = 2 more pages.
        layout.pages += static_cast<int>((rows - onFirst + perNext - 1) / perNext);
    }
    layout.curvePages = layout.pages;
    if (m_content.history) {
        ++layout.pages;
    }
    return layout;
}

double DailySheet::paintHead(QPainter& painter, const Layout& layout) const {
    painter.setFont(layout.heading);
    const QFontMetricsF heading(layout.heading, painter.device());
    const QString name = m_content.projectFileName.isEmpty() ? QStringLiteral("Storage curve")
                                                             : m_content.projectFileName;
    // drawText takes the baseline at a point, so the ascent is added to put the top of the text at
    // the wanted height.
    painter.drawText(QPointF(0, heading.ascent()), name);

    painter.setFont(layout.body);
    const QFontMetricsF body(layout.body, painter.device());
    const auto orNone = [](const QString& text) { return text.isEmpty() ? kNoValue : text; };
    // A missing value shows the dash alone, without its unit.
    const auto withUnit = [&](const QString& value, const QString& unit) {
        return value.isEmpty() ? kNoValue : value + QLatin1Char(' ') + unit;
    };
    const std::pair<QString, QString> facts[] = {
        {QStringLiteral("Date and time:"), orNone(m_content.readingTime)},
        {QStringLiteral("Water level/elevation:"),
         withUnit(m_content.levelText, m_content.elevationUnit)},
        {QStringLiteral("Volume:"), withUnit(m_content.volumeText, m_content.volumeUnit)},
        {QStringLiteral("Percent full:"), orNone(m_content.percentFullText)},
    };
    double labelWidth = 0.0;
    for (const auto& fact : facts) {
        labelWidth = std::max(labelWidth, body.horizontalAdvance(fact.first));
    }
    double y = heading.height() + layout.gap * 0.5;
    for (const auto& [label, value] : facts) {
        painter.drawText(QPointF(0, y + body.ascent()), label);
        painter.drawText(QPointF(labelWidth + body.averageCharWidth() * 2, y + body.ascent()),
                         value);
        y += body.height();
    }
    m_chart.paint(painter, layout.chart);
    return layout.tableTopFirst;
}

// Fills a column downwards before moving to the next one on the right: rows 0 to 4 with two rows
// per column go 0, 1, then 2, 3, then 4. With no rows left only the title is drawn. The caller
// moves its own row index on afterwards.
void DailySheet::paintTable(QPainter& painter, const Layout& layout, std::size_t firstRow,
                            int rowsPerColumn, double top) const {
    QFont bold = layout.body;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF title(bold, painter.device());
    painter.drawText(QPointF(0, top + title.ascent()), QStringLiteral("Storage curve"));
    top += title.height();

    const QFontMetricsF table(layout.table, painter.device());
    QFont headFont = layout.table;
    headFont.setBold(true);
    const auto cell = [&](double left, double width, double y, const QString& text) {
        painter.drawText(QRectF(left, y, width, layout.tableLine),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    };
    std::size_t row = firstRow;
    for (int column = 0; column < layout.columnsPerPage && row < m_content.rows.size(); ++column) {
        const double left = column * layout.groupWidth;
        const double volumeLeft = left + layout.elevationWidth + layout.cellGap;
        painter.setFont(headFont);
        cell(left, layout.elevationWidth, top, m_content.elevationHeading);
        cell(volumeLeft, layout.volumeWidth, top, m_content.volumeHeading);
        painter.setFont(layout.table);
        double y = top + layout.tableLine;
        for (int line = 0; line < rowsPerColumn && row < m_content.rows.size(); ++line, ++row) {
            cell(left, layout.elevationWidth, y, m_content.rows[row].first);
            cell(volumeLeft, layout.volumeWidth, y, m_content.rows[row].second);
            y += layout.tableLine;
        }
    }
}

void DailySheet::paintFooter(QPainter& painter, const Layout& layout, int page) const {
    painter.setFont(layout.footer);
    const QFontMetricsF footer(layout.footer, painter.device());
    const double baseline = layout.footerTop + footer.ascent();
    painter.drawText(QPointF(0, baseline), m_content.footer);
    const QString number = QStringLiteral("Page %1 of %2").arg(page).arg(layout.pages);
    painter.drawText(QPointF(layout.width - footer.horizontalAdvance(number), baseline), number);
}

bool DailySheet::print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const Layout layout = layoutFor(painter);
    const double tableTop = paintHead(painter, layout);
    std::size_t row = 0;
    if (layout.rowsFirst > 0) {
        paintTable(painter, layout, row, layout.rowsFirst, tableTop);
        // Advances by the page's full capacity even when fewer rows were left; in that case
        // curvePages is 1 and the index is not used again.
        row += static_cast<std::size_t>(layout.rowsFirst) * layout.columnsPerPage;
    }
    paintFooter(painter, layout, 1);
    for (int page = 2; page <= layout.curvePages; ++page) {
        if (!device.newPage()) {
            return false;
        }
        // Further pages have no head, so the table starts at the top edge.
        paintTable(painter, layout, row, layout.rowsNext, 0.0);
        row += static_cast<std::size_t>(layout.rowsNext) * layout.columnsPerPage;
        paintFooter(painter, layout, page);
    }
    // Comes after the loop because curvePages leaves this page out; its number is the total
    // itself.
    if (m_content.history) {
        if (!device.newPage()) {
            return false;
        }
        paintDailySheetHistory(painter, *m_content.history,
                               QRectF(0, 0, layout.width, layout.footerTop - layout.gap),
                               layout.body, layout.table);
        paintFooter(painter, layout, layout.pages);
    }
    return painter.end();
}

QByteArray DailySheet::pdf(int dpi) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setUpPage(writer, dpi);
    writer.setTitle(QStringLiteral("Daily sheet"));
    writer.setCreator(m_content.footer);
    // print ends its painter, which completes the document, so the bytes are whole although the
    // writer still exists. A failure gives an empty array, not part of a document.
    if (!print(writer)) {
        return {};
    }
    return bytes;
}

}  // namespace tavmeli
