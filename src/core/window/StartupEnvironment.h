#pragma once

#include <optional>
#include <string>

namespace tavmeli {

// The windowing environment as the process sees it.
struct DisplayEnvironment {
    std::string qpaPlatform;     // QT_QPA_PLATFORM
    std::string x11Display;      // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// A clear message when no display can be reached, so the program can say so instead of aborting
// inside the windowing toolkit; nothing when a display (or a display-less platform) is set.
std::optional<std::string> missingDisplayMessage(const DisplayEnvironment& environment);

}  // namespace tavmeli
