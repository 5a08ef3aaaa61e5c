#include "app/WindowRegistry.h"

#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/Application.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

WindowRegistry::~WindowRegistry() {
    discardAll();
}

void WindowRegistry::discardAll() {
    // Windows still open when the program goes away are discarded without their onClosing(),
    // newest first.
    while (!m_open.empty()) {
        RegisteredWindow* window = m_open.back().window;
        m_open.pop_back();
        delete window;
    }
}

void WindowRegistry::showWindow(RegisteredWindow& window) {
    QWidget& widget = window.widget();
    const bool first = !widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget.show();
    widget.raise();
    widget.activateWindow();
    if (!first || window.placesItself()) {
        return;
    }
    // Inside the screen's free area as shown, and again once a window manager has framed and
    // placed it (its first move); the operator may move it anywhere afterwards.
    keepInsideAvailableArea(widget);
    if (QWindow* handle = widget.windowHandle()) {
        auto placed =
            std::make_shared<std::pair<QMetaObject::Connection, QMetaObject::Connection>>();
        const auto fit = [&widget, placed] {
            QObject::disconnect(placed->first);
            QObject::disconnect(placed->second);
            keepInsideAvailableArea(widget);
        };
        placed->first = QObject::connect(handle, &QWindow::xChanged, &widget, fit);
        placed->second = QObject::connect(handle, &QWindow::yChanged, &widget, fit);
    }
}

void WindowRegistry::close(RegisteredWindow& window) {
    if (!isOpen(window) || window.m_closing) {
        return;
    }
    window.m_closing = true;
    window.onClosing();
    const auto it = std::find_if(m_open.begin(), m_open.end(),
                                 [&window](const Entry& entry) { return entry.window == &window; });
    if (it != m_open.end()) {
        m_open.erase(it);
    }
    QWidget& widget = window.widget();
    widget.hide();
    // The close may have been asked for from one of the window's own handlers.
    widget.deleteLater();
    if (m_open.empty()) {
        m_app.endProgram();
    }
}

bool WindowRegistry::isOpen(const RegisteredWindow& window) const {
    return std::any_of(m_open.begin(), m_open.end(),
                       [&window](const Entry& entry) { return entry.window == &window; });
}

std::vector<RegisteredWindow*> WindowRegistry::openInOrder() const {
    std::vector<RegisteredWindow*> windows;
    windows.reserve(m_open.size());
    for (const Entry& entry : m_open) {
        windows.push_back(entry.window);
    }
    return windows;
}

}  // namespace tavmeli
