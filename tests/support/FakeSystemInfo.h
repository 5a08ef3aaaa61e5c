#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/SystemInfo.h"

namespace tavmeli::testing {

// A registry held in memory (under the local machine root), a set of existing files and a record
// of the programs asked to start. Plain C++, so logic tests can use it too.
class FakeSystemInfo final : public SystemInfo {
  public:
    struct Value {
        std::uint32_t type = RegistryType::Text;
        std::vector<std::uint8_t> data;
    };

    // Stores a text value with its terminating zero byte, as the system does.
    void setText(const std::string& key, const std::string& name, const std::string& text);
    void setValue(const std::string& key, const std::string& name, Value value);

    std::optional<RegistryKeyHandle> openKeyForReading(RegistryRoot root,
                                                       const std::string& keyName) override;
    std::optional<RegistryValueInfo> queryValue(RegistryKeyHandle key, const std::string& valueName,
                                                std::span<std::uint8_t> buffer) override;
    void closeKey(RegistryKeyHandle key) override;
    bool fileExists(const std::string& path) override { return files.count(path) > 0; }
    bool startProgram(const std::string& path) override;

    std::map<std::string, std::map<std::string, Value>> keys;
    std::set<std::string> files;
    bool startSucceeds = true;

    std::vector<std::string> openedKeys;  // every key asked for, found or not
    std::vector<std::string> started;     // every program asked to start
    std::size_t openHandles() const { return m_open.size(); }

  private:
    std::map<RegistryKeyHandle, std::string> m_open;
    RegistryKeyHandle m_next = 1;
};

}  // namespace tavmeli::testing
