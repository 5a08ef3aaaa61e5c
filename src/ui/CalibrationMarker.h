#pragma once

#include <QWidget>

namespace tavmeli {

// The calibration marker: a red square with two red lines along its top and left edges. The
// point it marks is its top-left corner. It has no behaviour of its own; the chart shows through
// the rest of its area and clicks pass to what lies beneath.
class CalibrationMarker final : public QWidget {
    Q_OBJECT
  public:
    explicit CalibrationMarker(QWidget* parent);

    // The marked point in twips in the parent's coordinates, kept unrounded; the widget sits on
    // the nearest pixel.
    double leftTwips() const;
    double topTwips() const;
    void setLeftTwips(double left);
    void setTopTwips(double top);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();
    double m_left = 0.0;
    double m_top = 0.0;
};

}  // namespace tavmeli
