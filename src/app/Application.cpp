#include "app/Application.h"

namespace tavmeli {

Application::Application(Services platform, std::function<void()> onProgramEnd)
    : m_services(std::move(platform)), m_onProgramEnd(std::move(onProgramEnd)), m_windows(*this) {}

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
