#pragma once

#include <functional>

#include "common/Forms.h"
#include "common/ProgramState.h"
#include "platform/Platform.h"

namespace tavmeli {

// Everything a window reaches beyond itself: the platform services, the state the program's
// windows share, and the loaded windows.
class AppContext {
  public:
    AppContext(Platform platform, std::function<void()> onProgramEnd);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Platform& platform() { return m_platform; }
    ProgramState& state() { return m_state; }
    Forms& forms() { return m_forms; }

    // A message box with the program's title as caption.
    MessageAnswer message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None) {
        return m_platform.messages.show(text, buttons, icon);
    }

    // Called when no window is left loaded.
    void endProgram();
    bool programEnded() const { return m_ended; }

  private:
    Platform m_platform;
    ProgramState m_state;
    std::function<void()> m_onProgramEnd;
    bool m_ended = false;
    Forms m_forms;  // last, so windows go before the state they use
};

}  // namespace tavmeli
