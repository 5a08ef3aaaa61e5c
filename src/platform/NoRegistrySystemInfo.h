#pragma once

#include "platform/SystemInfo.h"

namespace tavmeli {

// The system information services on a system without a registry: no key opens, so no look-up
// finds a tool, and nothing is ever started from here.
class NoRegistrySystemInfo final : public SystemInfo {
  public:
    std::optional<RegistryKeyHandle> openKeyForReading(RegistryRoot root,
                                                       const std::string& keyName) override;
    std::optional<RegistryValueInfo> queryValue(RegistryKeyHandle key, const std::string& valueName,
                                                std::span<std::uint8_t> buffer) override;
    void closeKey(RegistryKeyHandle key) override;
    bool fileExists(const std::string& path) override;
    bool startProgram(const std::string& path) override;
};

}  // namespace tavmeli
