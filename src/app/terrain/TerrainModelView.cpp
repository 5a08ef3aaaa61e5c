/*
 * Paints a finished picture fitted into the widget, or a text while there is none. The setters
 * only store their value and ask for a repaint, which Qt does later, so several calls in a row
 * cost one painting.
 */
#include "app/terrain/TerrainModelView.h"

#include <QPainter>
#include <utility>

namespace tavmeli {

TerrainModelView::TerrainModelView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TerrainModelView::setImage(QImage image) {
    m_image = std::move(image);
    update();
}

void TerrainModelView::setPlaceholder(const QString& text) {
    m_placeholder = text;
    update();
}

void TerrainModelView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(200, 200, 200));
    if (m_image.isNull()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_placeholder);
        return;
    }
    // A picture of 640 × 480 in a widget of 420 × 320 becomes 420 × 315 and starts 2 pixels down.
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    // Smooth only when shrinking; an enlarged picture keeps its cells as sharp squares.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fitted.width() < m_image.width());
    painter.drawImage(target, m_image);
}

}  // namespace tavmeli
