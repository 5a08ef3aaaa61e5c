#include "app/WindowRegistry.h"

#include <algorithm>

#include "app/Application.h"

namespace tavmeli {

WindowRegistry::~WindowRegistry() {
    // Windows still loaded when the program object goes away are discarded without their close
    // handling, newest first.
    while (!m_open.empty()) {
        RegisteredWindow* form = m_open.back().form;
        m_open.pop_back();
        delete form;
    }
}

void WindowRegistry::showWindow(RegisteredWindow& form) {
    QWidget& widget = form.widget();
    widget.show();
    widget.raise();
    widget.activateWindow();
}

void WindowRegistry::close(RegisteredWindow& form) {
    if (!isOpen(form) || form.m_closing) {
        return;
    }
    form.m_closing = true;
    form.onClosing();
    const auto it = std::find_if(m_open.begin(), m_open.end(),
                                 [&form](const Entry& entry) { return entry.form == &form; });
    if (it != m_open.end()) {
        m_open.erase(it);
    }
    QWidget& widget = form.widget();
    widget.hide();
    // The close may have been asked for from one of the window's own handlers.
    widget.deleteLater();
    if (m_open.empty()) {
        m_app.endProgram();
    }
}

bool WindowRegistry::isOpen(const RegisteredWindow& form) const {
    return std::any_of(m_open.begin(), m_open.end(),
                       [&form](const Entry& entry) { return entry.form == &form; });
}

std::vector<RegisteredWindow*> WindowRegistry::openInOrder() const {
    std::vector<RegisteredWindow*> forms;
    forms.reserve(m_open.size());
    for (const Entry& entry : m_open) {
        forms.push_back(entry.form);
    }
    return forms;
}

}  // namespace tavmeli
