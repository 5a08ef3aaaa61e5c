/*
 * Paints a labelled cross-section in fixed coordinates of 350 x 243 and scales it into a target
 * rectangle. paintReducedDepthDrawing() sets up the transform and font, then draws from back to
 * front: scenery, gauge, levels and braces, with later steps covering earlier ones. The steps
 * share the level constants and kCableX, while the labels are partly placed by plain numbers that
 * do not follow a changed level. The widget's paintEvent() centres the drawing inside its frame
 * and adds the focus mark.
 */
#include "app/dialogs/ReducedDepthDrawing.h"

#include <array>

#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tavmeli {
namespace {

// Levels of the drawing, in its own pixels from the top.
constexpr qreal kDeckTop = 50;
constexpr qreal kWaterLevel = 110;
constexpr qreal kLsdDatum = 165;
constexpr qreal kGaugeZero = 200;
constexpr qreal kCableX = 180;

const QColor kSky(0xF4, 0xF9, 0xFF);
const QColor kWater(0xB8, 0xDC, 0xF4);
const QColor kGround(0xD2, 0xB4, 0x82);
const QColor kGroundEdge(0x8B, 0x6A, 0x3E);
const QColor kConcrete(0xA8, 0xA8, 0xA8);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kLsdRed(0xE0, 0x00, 0x00);
const QColor kGaugeBlue(0x00, 0x00, 0xE0);

// A curly brace from top to bottom at x, its point facing right.
void drawBrace(QPainter& painter, qreal x, qreal top, qreal bottom, qreal width) {
    // For the cable brace from 50 to 200 at x 188 with width 10, half is 5 and middle 125: the
    // path curves to 193, 55, runs down to 193, 120, turns out to the point at 198, 125 and
    // mirrors this down to 188, 200. The height must be at least twice the width, or the straight
    // parts would run backwards.
    const qreal half = width / 2;
    const qreal middle = (top + bottom) / 2;
    QPainterPath path;
    path.moveTo(x, top);
    path.quadTo(x + half, top, x + half, top + half);
    path.lineTo(x + half, middle - half);
    path.quadTo(x + half, middle, x + width, middle);
    path.quadTo(x + half, middle, x + half, middle + half);
    path.lineTo(x + half, bottom - half);
    path.quadTo(x + half, bottom, x, bottom);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 1.2));
    painter.drawPath(path);
}

void drawLevel(QPainter& painter, qreal y, qreal fromX, const QColor& colour, Qt::PenStyle style,
               qreal width) {
    QPen pen(colour, width, style);
    // Flat caps end each dash at its exact length; Qt's default square caps would extend it into
    // the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(fromX, y), QPointF(kReducedDepthDrawingWidth, y));
}

void drawText(QPainter& painter, qreal x, qreal baseline, const QString& text,
              const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(QPointF(x, baseline), text);
}

// The bank's surface, sloping down from the left into the reservoir's bed.
const std::array<QPointF, 4> kBank{
    {QPointF(0, 85), QPointF(60, 100), QPointF(190, 228), QPointF(350, 232)}};

// Finds the bank's height at x by straight interpolation: x = 48 lies between 0 and 60, giving 85
// + 48 * 15 / 60 = 97. The points need rising x values, because the first segment that reaches x
// is taken and two equal ones could divide by zero. Beyond the last point its height, 232, is
// used.
qreal groundAt(qreal x) {
    for (std::size_t i = 1; i < kBank.size(); ++i) {
        if (x <= kBank[i].x()) {
            const QPointF& a = kBank[i - 1];
            const QPointF& b = kBank[i];
            return a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        }
    }
    return kBank.back().y();
}

void drawScenery(QPainter& painter) {
    const QRectF all(0, 0, kReducedDepthDrawingWidth, kReducedDepthDrawingHeight);
    painter.fillRect(all, kSky);
    // Water fills the whole width; the ground polygon painted over it hides the part behind the
    // bank.
    painter.fillRect(QRectF(0, kWaterLevel, all.width(), all.height() - kWaterLevel), kWater);

    QPolygonF ground(kBank.begin(), kBank.end());
    ground << QPointF(kReducedDepthDrawingWidth, kReducedDepthDrawingHeight)
           << QPointF(0, kReducedDepthDrawingHeight);
    painter.setPen(QPen(kGroundEdge, 1.5));
    painter.setBrush(kGround);
    painter.drawPolygon(ground);

    // The structure: a deck on piers with a small gauge house, its edge over the water.
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kConcrete);
    for (const qreal x : {45.0, 95.0, 145.0}) {
        // A pier is 6 wide and ends at the ground below its middle. The first runs from the deck's
        // underside at 58 to groundAt(48) = 97, so its height is 97 - 50 - 8 = 39.
        painter.drawRect(QRectF(x, kDeckTop + 8, 6, groundAt(x + 3) - kDeckTop - 8));
    }
    painter.drawRect(QRectF(30, kDeckTop, kCableX - 30, 8));
    painter.drawRect(QRectF(50, 22, 48, kDeckTop - 22));
    painter.setBrush(kSky);
    painter.drawRect(QRectF(60, 30, 12, 10));
    painter.drawRect(QRectF(78, 30, 12, 10));
}

void drawGauge(QPainter& painter) {
    // The TBM: a small marker on the deck's edge.
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kInk);
    QPolygonF mark;
    mark << QPointF(kCableX, kDeckTop) << QPointF(kCableX - 5, kDeckTop - 8)
         << QPointF(kCableX + 5, kDeckTop - 8);
    painter.drawPolygon(mark);
    drawText(painter, kCableX - 9, kDeckTop - 12, QStringLiteral("TBM"), kInk);

    // The cable down to the gauge, whose zero is its lower end.
    painter.setPen(QPen(kInk, 1.5));
    // The cable ends at 191, one pixel inside the gauge body, which starts at 190 and is drawn
    // over that end. The body's lower edge lies exactly on kGaugeZero.
    painter.drawLine(QPointF(kCableX, kDeckTop), QPointF(kCableX, kGaugeZero - 9));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(0xFF, 0xD0, 0x40));
    painter.drawRoundedRect(QRectF(kCableX - 4, kGaugeZero - 10, 8, 10), 2, 2);
}

void drawLevelsAndBraces(QPainter& painter) {
    // The water line starts at 70 because the bank passes the water level there: groundAt(70) is
    // about 109.8.
    drawLevel(painter, kWaterLevel, 70, QColor(0x00, 0x50, 0xA0), Qt::SolidLine, 1.5);
    drawLevel(painter, kLsdDatum, 0, kLsdRed, Qt::DashLine, 1.5);
    drawLevel(painter, kGaugeZero, 0, kGaugeBlue, Qt::DashLine, 1.5);

    drawBrace(painter, kCableX + 8, kDeckTop, kGaugeZero, 10);
    drawBrace(painter, 240, kWaterLevel, kGaugeZero, 10);

    drawText(painter, 202, 78, QStringLiteral("Cable length"), kInk);
    drawText(painter, 254, 97, QStringLiteral("Water level"), QColor(0x00, 0x50, 0xA0));
    drawText(painter, 254, 140, QStringLiteral("Tide gauge"), kInk);
    drawText(painter, 254, 151, QStringLiteral("reading"), kInk);
    drawText(painter, 288, kLsdDatum - 4, QStringLiteral("LSD datum"), kLsdRed);
    drawText(painter, 262, kGaugeZero - 4, QStringLiteral("0M Tide Gauge"), kGaugeBlue);
}

}  // namespace

void paintReducedDepthDrawing(QPainter& painter, const QRectF& target) {
    // Transform, clip and font are undone at the end, so the caller can go on in its own
    // coordinates, as paintEvent() does for the focus mark.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // The two directions scale separately, so a target of another shape stretches the drawing; 700
    // x 486 gives a factor of 2 in both.
    painter.scale(target.width() / kReducedDepthDrawingWidth,
                  target.height() / kReducedDepthDrawingHeight);
    painter.setClipRect(QRectF(0, 0, kReducedDepthDrawingWidth, kReducedDepthDrawingHeight));
    QFont font(QStringLiteral("Sans Serif"));
    // A pixel size counts in the drawing's units, so the text grows and shrinks with the lines.
    font.setPixelSize(9);
    painter.setFont(font);
    drawScenery(painter);
    drawGauge(painter);
    drawLevelsAndBraces(painter);
    painter.restore();
}

ReducedDepthDrawing::ReducedDepthDrawing(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Tide gauge installation drawing"));
}

void ReducedDepthDrawing::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF area = contentsRect();
    // The drawing keeps its own size where the box gives room for it, and is centred.
    const QSizeF size(std::min<qreal>(area.width(), kReducedDepthDrawingWidth),
                      std::min<qreal>(area.height(), kReducedDepthDrawingHeight));
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(area.center());
    paintReducedDepthDrawing(painter, target);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // initFrom() has set the rectangle to the whole widget, so the smaller one has to be
        // assigned after it.
        option.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace tavmeli
