#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "ui/LevelIndicatorOverlay.h"

class QPainter;
class QRectF;

namespace tavmeli {

class CurveChartView;

// The file formats the chart is exported in, chosen by the file's ending.
enum class ChartImageFormat { Png, Svg, Pdf };

// The storage curve chart as the main window shows it, titles, axes, curve and the level bars
// included, drawn into an image, an SVG drawing or a one-page PDF. The bars are separate widgets
// on screen, so they are drawn over the rendered chart at the places they have there, in pure
// blue and without smoothing.
class ChartImageExport {
  public:
    // The bars are in pixels of the chart; nothing when none are shown.
    ChartImageExport(CurveChartView& chart, std::optional<LevelIndicatorOverlay::Places> bars);

    // PNG unless the name ends in ".svg" or ".pdf" (in any letter case).
    static ChartImageFormat formatFor(const QString& fileName);

    // The chart's size on screen, in pixels.
    QSize shownSize() const;
    // The default size of a PNG: twice the size on screen, so it stays sharp in a report.
    QSize defaultImageSize() const;

    // Paints the chart and its bars scaled into the target rectangle.
    void paint(QPainter& painter, const QRectF& target) const;

    QImage image(QSize size) const;
    QByteArray png(QSize size) const;
    // Vector drawings at the size on screen; text stays text.
    QByteArray svg() const;
    QByteArray pdf() const;
    // The file's bytes in the given format, a PNG at its default size.
    QByteArray encode(ChartImageFormat format) const;

  private:
    CurveChartView& m_chart;
    std::optional<LevelIndicatorOverlay::Places> m_bars;
};

}  // namespace tavmeli
