#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tavmeli {

// Root keys of the system registry, by their handle values.
enum class RegistryRoot : std::uint32_t {
    LocalMachine = 0x80000002u,
};

// Value types of the system registry as the look-ups meet them.
namespace RegistryType {
inline constexpr std::uint32_t Text = 1;    // a zero-terminated text
inline constexpr std::uint32_t Number = 4;  // a 32-bit little-endian number
}  // namespace RegistryType

// An open registry key, as the system hands it out.
using RegistryKeyHandle = std::uintptr_t;

// What a value query reports: the value's type and how many bytes of data it wrote.
struct RegistryValueInfo {
    std::uint32_t type = 0;
    std::size_t size = 0;
};

// The system's registry (read only), a file-existence test and starting a program, as the system
// information look-up needs them. Strings are 8-bit texts as the system stores them.
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;

    // Opens a key by name under a root for reading; nothing when the key cannot be opened.
    virtual std::optional<RegistryKeyHandle> openKeyForReading(RegistryRoot root,
                                                               const std::string& keyName) = 0;
    // Reads a value of an open key into the buffer; nothing when the value is missing or its
    // data does not fit.
    virtual std::optional<RegistryValueInfo> queryValue(RegistryKeyHandle key,
                                                        const std::string& valueName,
                                                        std::span<std::uint8_t> buffer) = 0;
    virtual void closeKey(RegistryKeyHandle key) = 0;

    virtual bool fileExists(const std::string& path) = 0;
    // Starts the program as a new process with its window shown normally and given the focus;
    // false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;
};

}  // namespace tavmeli
