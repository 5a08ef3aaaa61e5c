#pragma once

#include <QFrame>
#include <QPainter>

namespace tavmeli {

// The drawing's own size in pixels; it is scaled into whatever rectangle it is drawn in.
inline constexpr int kReducedDepthDrawingWidth = 350;
inline constexpr int kReducedDepthDrawingHeight = 243;

// The terms of a tide gauge installation: a structure above sloping ground with the temporary
// bench mark (TBM) at its edge, the gauge cable hanging from it into the water, the water level,
// the LSD datum, the gauge's zero, and braces for the cable length and the gauge reading.
void paintReducedDepthDrawing(QPainter& painter, const QRectF& target);

// A sunken picture box that shows the drawing. It takes the keyboard focus like the entry boxes.
class ReducedDepthDrawing final : public QFrame {
    Q_OBJECT
  public:
    explicit ReducedDepthDrawing(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavmeli
