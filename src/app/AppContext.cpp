/*
 * Runs the end callback at most once: the flag is set before the call, so a nested request
 * returns.
 */
#include "app/AppContext.h"

namespace tavmeli {

AppContext::AppContext(Services platform, std::function<void()> onProgramEnd)
    : m_services(std::move(platform)), m_onProgramEnd(std::move(onProgramEnd)), m_forms(*this) {}

void AppContext::endProgram() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (m_onProgramEnd) {
        m_onProgramEnd();
    }
}

}  // namespace tavmeli
