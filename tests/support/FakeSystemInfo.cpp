/*
 * Answers registry reads from nested maps of key, value name and bytes. A test fills them with
 * setText() or setValue(); the program then opens a key, queries values through the handle and
 * closes it. Open handles are tracked, so openHandles() shows whether each was given back.
 */
#include "support/FakeSystemInfo.h"

#include <algorithm>

namespace tavmeli::testing {

void FakeSystemInfo::setText(const std::string& key, const std::string& name,
                             const std::string& text) {
    Value value;
    value.type = RegistryType::Text;
    value.data.assign(text.begin(), text.end());
    // The zero counts in the value's size: "AB" is stored as 65, 66, 0, three bytes.
    value.data.push_back(0);
    setValue(key, name, std::move(value));
}

void FakeSystemInfo::setValue(const std::string& key, const std::string& name, Value value) {
    // Creates the key if needed and replaces a value of the same name.
    keys[key][name] = std::move(value);
}

std::optional<RegistryKeyHandle> FakeSystemInfo::openKeyForReading(RegistryRoot root,
                                                                   const std::string& keyName) {
    // Noted before the lookup, so failed attempts are listed too.
    openedKeys.push_back(keyName);
    if (root != RegistryRoot::LocalMachine || keys.count(keyName) == 0) {
        return std::nullopt;
    }
    // Handles count up from 1 and are not reused, so a closed one stays invalid even when its key
    // is opened again.
    const RegistryKeyHandle handle = m_next++;
    m_open[handle] = keyName;
    return handle;
}

std::optional<RegistryValueInfo> FakeSystemInfo::queryValue(RegistryKeyHandle key,
                                                            const std::string& valueName,
                                                            std::span<std::uint8_t> buffer) {
    const auto open = m_open.find(key);
    if (open == m_open.end()) {
        return std::nullopt;
    }
    const auto& values = keys[open->second];
    const auto found = values.find(valueName);
    // A buffer that is too small gets nothing, not a cut-off value: "AB" needs three bytes, and
    // with two the query fails like a missing value.
    if (found == values.end() || found->second.data.size() > buffer.size()) {
        return std::nullopt;
    }
    std::copy(found->second.data.begin(), found->second.data.end(), buffer.begin());
    return RegistryValueInfo{found->second.type, found->second.data.size()};
}

void FakeSystemInfo::closeKey(RegistryKeyHandle key) {
    m_open.erase(key);
}

bool FakeSystemInfo::startProgram(const std::string& path) {
    started.push_back(path);
    return startSucceeds;
}

}  // namespace tavmeli::testing
