#include "app/Application.h"

#include "app/SettingsStore.h"

namespace tavmeli {

Application::Application(Services platform, std::function<void()> onProgramEnd)
    : m_services(std::move(platform)), m_onProgramEnd(std::move(onProgramEnd)), m_windows(*this) {}

void Application::shutDown() {
    if (m_settings.calibrationChanged) {
        WriteSettings(*this);
    }
    const std::vector<RegisteredWindow*> open = m_windows.openInOrder();
    for (auto k = open.size(); k-- > 1;) {
        if (m_windows.isOpen(*open[k])) {
            m_windows.close(*open[k]);
        }
    }
}

void Application::endProgram() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (m_onProgramEnd) {
        m_onProgramEnd();
    }
}

}  // namespace tavmeli
