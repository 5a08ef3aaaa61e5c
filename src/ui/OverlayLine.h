#pragma once

#include <QWidget>

namespace tavmeli {

// A line drawn on its parent between two points given in twips: it occupies the line's bounding
// box and lets clicks through to whatever lies beneath.
class OverlayLine final : public QWidget {
    Q_OBJECT
  public:
    OverlayLine(QWidget* parent, int x1, int y1, int x2, int y2, int penWidth = 1,
                Qt::PenStyle style = Qt::SolidLine);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    int penWidth() const { return m_penWidth; }
    Qt::PenStyle penStyle() const { return m_style; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_x1, m_y1, m_x2, m_y2;
    int m_penWidth;
    Qt::PenStyle m_style;
};

}  // namespace tavmeli
