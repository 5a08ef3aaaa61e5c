#pragma once

#include <string>

namespace tavmeli {

// The program's title and version (file version 1.1.0.10, shown as 1.1.10).
struct ProgramVersion {
    int major = 1;
    int minor = 1;
    int revision = 10;

    // "1.1.10"
    std::string shortText() const {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
    }
};

inline constexpr const char* kProgramTitle = "Tavmeli";

}  // namespace tavmeli
