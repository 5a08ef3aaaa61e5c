/*
 * Reads registry values through the SystemInfo interface and uses them to find and start one
 * program. startSystemInfoTool makes one or two reads, and the result of the first decides whether
 * the second takes place. A key that was opened is closed again before each return of the read.
 */
#include "platform/SystemInfoLookup.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavmeli {
namespace {

// Up to four bytes, least significant first.
std::uint32_t littleEndianNumber(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t number = 0;
    // Goes from the highest byte down, shifting the earlier ones up: the bytes 34 12 (hex) give
    // 0x1234, which is 4660.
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

RegistryReadResult readRegistryValue(SystemInfo& system, RegistryRoot root,
                                     const std::string& keyName, const std::string& valueName,
                                     std::string& text) {
    const std::optional<RegistryKeyHandle> key = system.openKeyForReading(root, keyName);
    if (!key) {
        text.clear();
        return RegistryReadResult::NotFound;
    }
    std::array<std::uint8_t, kRegistryValueBufferSize> buffer{};
    const std::optional<RegistryValueInfo> info = system.queryValue(*key, valueName, buffer);
    if (!info) {
        text.clear();
        system.closeKey(*key);
        return RegistryReadResult::NotFound;
    }
    // Bounds the reported size so that the index of the last byte stays inside the buffer.
    std::size_t size = std::min(info->size, buffer.size());
    if (size == 0) {
        text.clear();
        system.closeKey(*key);
        return RegistryReadResult::WithoutData;
    }
    // Only the one terminating zero byte goes; zero bytes before it stay.
    if (buffer[size - 1] == 0) {
        // This happens before the type is looked at. A number stored as 05 00 00 00 loses its top
        // byte but still reads as 5, since absent high bytes count as zero.
        --size;
    }
    switch (info->type) {
        case RegistryType::Text:
            text.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
            break;
        case RegistryType::Number:
            text = std::to_string(littleEndianNumber(buffer.data(), size));
            break;
        default:
            break;
    }
    system.closeKey(*key);
    return RegistryReadResult::Found;
}

bool startSystemInfoTool(SystemInfo& system) {
    std::string path;
    switch (readRegistryValue(system, RegistryRoot::LocalMachine, kSystemInfoToolKey,
                              kSystemInfoToolPathValue, path)) {
        case RegistryReadResult::Found:
            // A found value ends the search even when it is empty or its program does not start;
            // only NotFound leads on to the shared location.
            return startNamedProgram(system, path);
        case RegistryReadResult::WithoutData:
            return false;
        case RegistryReadResult::NotFound:
            break;
    }
    std::string folder;
    if (readRegistryValue(system, RegistryRoot::LocalMachine, kSharedToolsLocationKey,
                          kSharedToolsLocationValue, folder) != RegistryReadResult::Found) {
        return false;
    }
    const std::string program = folder + kSystemInfoProgramFile;
    return system.fileExists(program) && startNamedProgram(system, program);
}

}  // namespace tavmeli
