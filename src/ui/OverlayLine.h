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

    // The end points in twips in the parent's coordinates, as given.
    int x1() const;
    int y1() const;
    int x2() const;
    int y2() const;
    int penWidth() const;
    Qt::PenStyle penStyle() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_x1, m_y1, m_x2, m_y2;
    int m_penWidth;
    Qt::PenStyle m_style;
};

}  // namespace tavmeli
