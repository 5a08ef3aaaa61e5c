/*
 * Sets up the shared context and passes the program's end on to the callback at most once.
 */
#include "common/AppContext.h"

namespace tavmeli {

AppContext::AppContext(Platform platform, std::function<void()> onProgramEnd)
    : m_platform(std::move(platform)), m_onProgramEnd(std::move(onProgramEnd)), m_forms(*this) {}

void AppContext::endProgram() {
    if (m_ended) {
        return;
    }
    // Set before the callback runs, so a call from inside it returns at once.
    m_ended = true;
    if (m_onProgramEnd) {
        m_onProgramEnd();
    }
}

}  // namespace tavmeli
