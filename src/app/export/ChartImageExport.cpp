/*
 * Renders the chart with its level bars as a bitmap, an SVG drawing or a PDF page. All outputs go
 * through paint, which scales chart and bars into whatever rectangle the caller gives, so they
 * differ only in the device and size set up beforehand. encode picks the output from a format,
 * which formatFor derives from a file name. The object keeps a reference to the chart and its own
 * copy of the bar places, so the chart must outlive it.
 */
#include "app/export/ChartImageExport.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/CurveChartView.h"

namespace tavmeli {
namespace {

// The bars' colour, as on screen.
const QColor kBarColour(0x00, 0x00, 0xFF);

// The resolution of every vector export: the one the chart is laid out at on screen, so that text
// sized in points keeps its size against the drawing.
int layoutDpi(const CurveChartView& chart) {
    return chart.logicalDpiX();
}

}  // namespace

ChartImageExport::ChartImageExport(CurveChartView& chart,
                                   std::optional<LevelIndicatorOverlay::Places> bars)
    : m_chart(chart), m_bars(bars) {}

ChartImageFormat ChartImageExport::formatFor(const QString& fileName) {
    // Only the end of the name counts: "curve.svg.png" gives PNG, and so does a name without an
    // ending.
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return ChartImageFormat::Svg;
    }
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return ChartImageFormat::Pdf;
    }
    return ChartImageFormat::Png;
}

QSize ChartImageExport::shownSize() const {
    return m_chart.size();
}

QSize ChartImageExport::defaultImageSize() const {
    return shownSize() * 2;
}

void ChartImageExport::paint(QPainter& painter, const QRectF& target) const {
    // Whatever renderInto changes on the painter is undone before the bars are placed in the
    // caller's coordinates.
    painter.save();
    m_chart.renderInto(painter, target);
    painter.restore();
    if (!m_bars) {
        return;
    }
    const QSize shown = shownSize();
    // A chart without width or height would make the scales below divide by zero.
    if (shown.isEmpty()) {
        return;
    }
    // A chart 400 pixels wide in a target 800 wide gives a scale of 2, so a bar at 50 with width
    // 10 lands at 100 with width 20.
    const double scaleX = target.width() / shown.width();
    const double scaleY = target.height() / shown.height();
    const auto scaled = [&](const QRect& bar) {
        return QRectF(target.left() + bar.left() * scaleX, target.top() + bar.top() * scaleY,
                      bar.width() * scaleX, bar.height() * scaleY);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(scaled(m_bars->horizontal), kBarColour);
    painter.fillRect(scaled(m_bars->vertical), kBarColour);
    painter.restore();
}

QImage ChartImageExport::image(QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QByteArray ChartImageExport::png(QSize size) const {
    const QImage image = this->image(size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ChartImageExport::svg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QSize size = shownSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(layoutDpi(m_chart));
    generator.setTitle(QStringLiteral("Storage curve chart"));
    {
        // The generator completes the document when painting ends, so the painter is destroyed
        // before the bytes are returned.
        QPainter painter(&generator);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

QByteArray ChartImageExport::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = shownSize();
    const int dpi = layoutDpi(m_chart);
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    // Converts pixels to points: 960 pixels at 96 dpi make 720 points. ExactMatch keeps Qt from
    // swapping in a standard paper size close to it.
    writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / dpi, QPageSize::Point,
                                 QStringLiteral("Chart"), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Storage curve chart"));
    writer.setCreator(QStringLiteral("Tavmeli"));
    {
        QPainter painter(&writer);
        // The writer's own size is used because the page, once converted to points, may differ
        // slightly from the pixel size.
        paint(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
    }
    return bytes;
}

QByteArray ChartImageExport::encode(ChartImageFormat format) const {
    switch (format) {
        case ChartImageFormat::Svg:
            return svg();
        case ChartImageFormat::Pdf:
            return pdf();
        case ChartImageFormat::Png:
            break;
    }
    return png(defaultImageSize());
}

}  // namespace tavmeli
