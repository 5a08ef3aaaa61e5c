#include "app/WindowRegistry.h"

#include <algorithm>

#include "app/Application.h"

namespace tavmeli {

WindowRegistry::~WindowRegistry() {
    // Windows still loaded when the program object goes away are discarded without their unload
    // handling, newest first.
    while (!m_loaded.empty()) {
        RegisteredWindow* form = m_loaded.back().form;
        m_loaded.pop_back();
        delete form;
    }
}

void WindowRegistry::showForm(RegisteredWindow& form) {
    QWidget& widget = form.widget();
    widget.show();
    widget.raise();
    widget.activateWindow();
}

void WindowRegistry::unload(RegisteredWindow& form) {
    if (!isLoaded(form) || form.m_unloading) {
        return;
    }
    form.m_unloading = true;
    form.onClosing();
    const auto it = std::find_if(m_loaded.begin(), m_loaded.end(),
                                 [&form](const Entry& entry) { return entry.form == &form; });
    if (it != m_loaded.end()) {
        m_loaded.erase(it);
    }
    QWidget& widget = form.widget();
    widget.hide();
    // The unload may have been asked for from one of the window's own handlers.
    widget.deleteLater();
    if (m_loaded.empty()) {
        m_app.endProgram();
    }
}

bool WindowRegistry::isLoaded(const RegisteredWindow& form) const {
    return std::any_of(m_loaded.begin(), m_loaded.end(),
                       [&form](const Entry& entry) { return entry.form == &form; });
}

std::vector<RegisteredWindow*> WindowRegistry::loadedInOrder() const {
    std::vector<RegisteredWindow*> forms;
    forms.reserve(m_loaded.size());
    for (const Entry& entry : m_loaded) {
        forms.push_back(entry.form);
    }
    return forms;
}

}  // namespace tavmeli
