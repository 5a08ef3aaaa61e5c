#include "platform/SystemInfoLookup.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavmeli {
namespace {

// Up to four bytes, least significant first.
std::uint32_t littleEndianNumber(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = std::min<std::size_t>(size, 4); i-- > 0;) {
        number = (number << 8) | bytes[i];
    }
    return number;
}

bool startNamedProgram(SystemInfo& system, const std::string& path) {
    // An empty name names no program.
    return !path.empty() && system.startProgram(path);
}

}  // namespace

KeyValueResult GetKeyValue(SystemInfo& system, RegistryRoot root, const std::string& keyName,
                           const std::string& valueName, std::string& keyValue) {
    const std::optional<RegistryKeyHandle> key = system.openKeyForReading(root, keyName);
    if (!key) {
        keyValue.clear();
        return KeyValueResult::NotFound;
    }
    std::array<std::uint8_t, kKeyValueBufferSize> buffer{};
    const std::optional<RegistryValueInfo> info = system.queryValue(*key, valueName, buffer);
    if (!info) {
        keyValue.clear();
        system.closeKey(*key);
        return KeyValueResult::NotFound;
    }
    std::size_t size = std::min(info->size, buffer.size());
    if (size == 0) {
        keyValue.clear();
        system.closeKey(*key);
        return KeyValueResult::WithoutData;
    }
    // Only the one terminating zero byte goes; zero bytes before it stay.
    if (buffer[size - 1] == 0) {
        --size;
    }
    switch (info->type) {
        case RegistryType::Text:
            keyValue.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
            break;
        case RegistryType::Number:
            keyValue = std::to_string(littleEndianNumber(buffer.data(), size));
            break;
        default:
            break;
    }
    system.closeKey(*key);
    return KeyValueResult::Found;
}

bool StartSysInfo(SystemInfo& system) {
    std::string path;
    switch (
        GetKeyValue(system, RegistryRoot::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
        case KeyValueResult::Found:
            return startNamedProgram(system, path);
        case KeyValueResult::WithoutData:
            return false;
        case KeyValueResult::NotFound:
            break;
    }
    std::string folder;
    if (GetKeyValue(system, RegistryRoot::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue,
                    folder) != KeyValueResult::Found) {
        return false;
    }
    const std::string program = folder + kSysInfoProgramName;
    return system.fileExists(program) && startNamedProgram(system, program);
}

}  // namespace tavmeli
