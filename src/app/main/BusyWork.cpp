/*
 * Ties the hourglass pointer and the status bar message to one object's lifetime, so leaving the
 * scope early or by an exception ends both too.
 */
#include "app/main/BusyWork.h"

#include <QStatusBar>

#include "app/Application.h"

namespace tavmeli {

BusyWork::BusyWork(Application& app, QStatusBar& statusBar, const QString& text)
    : m_app(app), m_statusBar(statusBar) {
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    statusBar.showMessage(text);
    statusBar.repaint();
}

BusyWork::~BusyWork() {
    m_app.services().pointer.set(MousePointerShape::Normal);
    m_statusBar.clearMessage();
}

}  // namespace tavmeli
