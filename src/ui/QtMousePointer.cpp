/*
 * Maps the pointer shape to the application-wide override cursor.
 */
#include "ui/QtMousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavmeli {

QtMousePointer::~QtMousePointer() {
    set(MousePointerShape::Normal);
}

void QtMousePointer::set(MousePointerShape shape) {
    // Qt stacks override cursors; skipping a repeated shape keeps at most one entry from here on
    // the stack.
    if (shape == m_shape) {
        return;
    }
    m_shape = shape;
    if (shape == MousePointerShape::Hourglass) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace tavmeli
