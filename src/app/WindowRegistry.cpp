#include "app/WindowRegistry.h"

#include <algorithm>

#include "app/Application.h"

namespace tavmeli {

WindowRegistry::~WindowRegistry() {
    // Windows still open when the application goes away are discarded without their
    // onClosing(), newest first.
    while (!m_open.empty()) {
        RegisteredWindow* window = m_open.back().window;
        m_open.pop_back();
        delete window;
    }
}

void WindowRegistry::showWindow(RegisteredWindow& window) {
    QWidget& widget = window.widget();
    widget.show();
    widget.raise();
    widget.activateWindow();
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
