/*
 * Reads the three environment variables that say where a window can appear, and turns them into
 * nothing or a message for the user. The decision uses only the struct it is given, not the
 * process environment.
 */
#include "window/StartupEnvironment.h"

#include <cstdlib>

namespace tavmeli {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, which std::string must not be built from, so unset and empty
    // look the same from here on.
    return value ? value : "";
}

}  // namespace

DisplayEnvironment currentDisplayEnvironment() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

std::optional<std::string> missingDisplayMessage(const DisplayEnvironment& environment) {
    const std::string& platform = environment.qpaPlatform;
    const bool wantsX11 = platform.empty() || platform.starts_with("xcb");
    const bool wantsWayland = platform.empty() || platform.starts_with("wayland");
    // An empty platform name accepts either display, "xcb" needs DISPLAY, and a name such as
    // "offscreen" needs neither and passes.
    if ((wantsX11 && !environment.x11Display.empty()) ||
        (wantsWayland && !environment.waylandDisplay.empty()) || (!wantsX11 && !wantsWayland)) {
        return std::nullopt;
    }
    return "Tavmeli needs a graphical display, and none is set (DISPLAY is empty).\n"
           "On a machine without a screen, start it under a virtual X server:\n"
           "    xvfb-run -a -s \"-screen 0 1280x1024x24\" ./build/tavmeli\n";
}

}  // namespace tavmeli
