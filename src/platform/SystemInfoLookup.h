#pragma once

#include <string>

#include "platform/SystemInfo.h"

namespace tavmeli {

// Where the system information tool is registered.
inline constexpr const char* kSystemInfoToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSystemInfoToolPathValue = "PATH";
inline constexpr const char* kSharedToolsLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSharedToolsLocationValue = "MSINFO";
inline constexpr const char* kSystemInfoProgramFile = "\\MSINFO32.EXE";

// The size of the buffer a value is read into; longer values are not found.
inline constexpr std::size_t kRegistryValueBufferSize = 1024;

enum class RegistryReadResult {
    Found,        // the value exists, of any type, with data
    NotFound,     // the key or the value is missing, or the value does not fit the buffer
    WithoutData,  // the value exists but holds no byte at all
};

// Reads one registry value into text. The key is opened for reading only. A text value loses
// its terminating zero byte; a 32-bit number becomes its decimal text; any other type leaves
// text as passed in. text is emptied when the value is not found.
RegistryReadResult readRegistryValue(SystemInfo& system, RegistryRoot root,
                                     const std::string& keyName, const std::string& valueName,
                                     std::string& text);

// Finds the system information tool through the registry and starts it: first the program the
// tool's own key names (the second look-up is then never tried), otherwise the program file in
// the folder of the shared tools' location. False when no tool could be started.
bool startSystemInfoTool(SystemInfo& system);

}  // namespace tavmeli
