#pragma once

#include <QFrame>

namespace tavmeli {

// A frame that reports a click on its own surface: press and release inside it.
class ClickableFrame final : public QFrame {
    Q_OBJECT
  public:
    using QFrame::QFrame;

  Q_SIGNALS:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_pressed = false;
};

}  // namespace tavmeli
