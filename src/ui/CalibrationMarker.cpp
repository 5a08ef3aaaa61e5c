/*
 * Paints a marker and keeps its position in twips, from which the pixel position is worked out
 * anew on each change. Each setter stores its own coordinate before calling place, which moves the
 * widget by both.
 */
#include "ui/CalibrationMarker.h"

#include <QPainter>

#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

constexpr int kSquareTwips = 195;
constexpr int kLineTwips = 420;
constexpr QRgb kMarkerRed = qRgb(0xFF, 0x00, 0x00);

}  // namespace

CalibrationMarker::CalibrationMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double CalibrationMarker::leftTwips() const {
    return m_left;
}

double CalibrationMarker::topTwips() const {
    return m_top;
}

void CalibrationMarker::setLeftTwips(double left) {
    m_left = left;
    place();
}

void CalibrationMarker::setTopTwips(double top) {
    m_top = top;
    place();
}

void CalibrationMarker::place() {
    // Starts from the stored twips, not the widget's current pixels, so rounding does not add up
    // over repeated moves.
    move(toPixelsX(*this, m_left), toPixelsY(*this, m_top));
}

void CalibrationMarker::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor red = QColor::fromRgb(kMarkerRed);
    const int square = toPixelsX(*this, kSquareTwips);
    painter.fillRect(0, 0, square, toPixelsY(*this, kSquareTwips), red);
    // Line lengths scale with the twips conversion; their thickness stays one pixel.
    painter.fillRect(0, 0, toPixelsX(*this, kLineTwips), 1, red);
    painter.fillRect(0, 0, 1, toPixelsY(*this, kLineTwips), red);
}

}  // namespace tavmeli
