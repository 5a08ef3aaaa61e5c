#pragma once

#include <functional>

#include "app/Services.h"
#include "app/WindowRegistry.h"
#include "settings/ProgramState.h"

namespace tavmeli {

// Everything a window reaches beyond itself: the platform services, the state the program's
// windows share, and the open windows.
class Application {
  public:
    Application(Services platform, std::function<void()> onProgramEnd);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Services& services() { return m_services; }
    ProgramState& state() { return m_state; }
    WindowRegistry& windows() { return m_windows; }

    // A message box with the program's title as caption.
    MessageAnswer message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None) {
        return m_services.messages.show(text, buttons, icon);
    }

    // The program's shutdown, run while its first window (the splash) closes: an applied
    // calibration is written to settings.ini, then every other open window closes, newest first.
    void shutDown();

    // Called when no window is left open.
    void endProgram();
    bool programEnded() const { return m_ended; }

  private:
    Services m_services;
    ProgramState m_state;
    std::function<void()> m_onProgramEnd;
    bool m_ended = false;
    WindowRegistry m_windows;  // last, so windows go before the state they use
};

}  // namespace tavmeli
