#include "platform/NoRegistrySystemInfo.h"

#include <filesystem>
#include <system_error>

namespace tavmeli {

std::optional<RegistryKeyHandle> NoRegistrySystemInfo::openKeyForReading(
    RegistryRoot /*root*/, const std::string& /*keyName*/) {
    return std::nullopt;
}

std::optional<RegistryValueInfo> NoRegistrySystemInfo::queryValue(
    RegistryKeyHandle /*key*/, const std::string& /*valueName*/,
    std::span<std::uint8_t> /*buffer*/) {
    return std::nullopt;
}

void NoRegistrySystemInfo::closeKey(RegistryKeyHandle /*key*/) {}

bool NoRegistrySystemInfo::fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Only a registry entry could name the tool to start, and there is none: refuse rather than run
// whatever path might be handed in.
bool NoRegistrySystemInfo::startProgram(const std::string& /*path*/) {
    return false;
}

}  // namespace tavmeli
