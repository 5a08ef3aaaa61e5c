/*
 * The end points stay in twips, and both the constructor and the painting convert them to pixels.
 * The constructor sets the widget's box once, and paintEvent subtracts that box's corner to draw
 * in local coordinates.
 */
#include "ui/OverlayLine.h"

#include <QPainter>
#include <algorithm>

#include "ui/FixedGeometry.h"

namespace tavmeli {

OverlayLine::OverlayLine(QWidget* parent, int x1, int y1, int x2, int y2, int penWidth,
                         Qt::PenStyle style)
    : QWidget(parent),
      m_x1(x1),
      m_y1(y1),
      m_x2(x2),
      m_y2(y2),
      m_penWidth(penWidth),
      m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = toPixelsX(*this, std::min(x1, x2));
    const int top = toPixelsY(*this, std::min(y1, y2));
    const int right = toPixelsX(*this, std::max(x1, x2));
    const int bottom = toPixelsY(*this, std::max(y1, y2));
    // The pen width gives a level or upright line room to be drawn: from pixel (10, 20) to (50,
    // 20) with pen 1 the box is 41 by 1.
    setGeometry(left, top, right - left + penWidth, bottom - top + penWidth);
}

int OverlayLine::x1() const {
    return m_x1;
}

int OverlayLine::y1() const {
    return m_y1;
}

int OverlayLine::x2() const {
    return m_x2;
}

int OverlayLine::y2() const {
    return m_y2;
}

int OverlayLine::penWidth() const {
    return m_penWidth;
}

Qt::PenStyle OverlayLine::penStyle() const {
    return m_style;
}

void OverlayLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(m_penWidth);
    pen.setStyle(m_style);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Shifting by half the pen keeps the stroke inside the widget: a pen of 3 centred on 1.5
    // covers 0 to 3.
    const double half = m_penWidth / 2.0;
    const QPointF origin(toPixelsX(*this, std::min(m_x1, m_x2)),
                         toPixelsY(*this, std::min(m_y1, m_y2)));
    const QPointF from = QPointF(toPixelsX(*this, m_x1), toPixelsY(*this, m_y1)) - origin;
    const QPointF to = QPointF(toPixelsX(*this, m_x2), toPixelsY(*this, m_y2)) - origin;
    painter.drawLine(from + QPointF(half, half), to + QPointF(half, half));
}

}  // namespace tavmeli
