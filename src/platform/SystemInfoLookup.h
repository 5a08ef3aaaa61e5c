#pragma once

#include <string>

#include "platform/SystemInfo.h"

namespace tavmeli {

// Where the system information tool is registered.
inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
inline constexpr const char* kSysInfoProgramName = "\\MSINFO32.EXE";

// The size of the buffer a value is read into; longer values are not found.
inline constexpr std::size_t kKeyValueBufferSize = 1024;

enum class KeyValueResult {
    Found,        // the value exists, of any type, with data
    NotFound,     // the key or the value is missing, or the value does not fit the buffer
    WithoutData,  // the value exists but holds no byte at all
};

// Reads one registry value as text into keyValue. The key is opened for reading only. A text
// value loses its terminating zero byte; a 32-bit number becomes its decimal text; any other
// type leaves keyValue as passed in. keyValue is emptied when the value is not found.
KeyValueResult GetKeyValue(SystemInfo& system, RegistryRoot root, const std::string& keyName,
                           const std::string& valueName, std::string& keyValue);

// Finds the system information tool through the registry and starts it: first the program the
// tool's own key names (the second look-up is then never tried), otherwise the program file in
// the folder of the shared tools' location. False when no tool could be started.
bool StartSysInfo(SystemInfo& system);

}  // namespace tavmeli
