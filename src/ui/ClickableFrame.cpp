/*
 * Remembers a left press in m_pressed and emits clicked() on a left release inside the frame,
 * clearing the flag first so slots find it reset.
 */
#include "ui/ClickableFrame.h"

#include <QMouseEvent>

namespace tavmeli {

void ClickableFrame::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableFrame::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        Q_EMIT clicked();
    }
}

}  // namespace tavmeli
