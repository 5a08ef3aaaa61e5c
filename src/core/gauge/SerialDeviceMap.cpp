#include "gauge/SerialDeviceMap.h"

#include <algorithm>
#include <cctype>

namespace tavmeli {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The number is compared as text, so "COM01" does not match port 1, and "COM12" matches port 12
// but not port 1.
bool isKeyFor(std::string_view key, int portNumber) {
    if (key.size() < 4) {
        return false;
    }
    const std::string_view prefix = key.substr(0, 3);
    const bool com = std::equal(prefix.begin(), prefix.end(), "COM", [](char a, char b) {
        // The cast is needed because toupper is undefined for negative values other than EOF,
        // which a plain char can hold for bytes above 127.
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
    return com && key.substr(3) == std::to_string(portNumber);
}

}  // namespace

std::string serialDeviceFor(int portNumber, std::string_view mapFileContent) {
    std::string device = "/dev/ttyS" + std::to_string(portNumber - 1);
    // A byte order mark, as some editors write at the start of a UTF-8 file, is not part of a key.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (mapFileContent.starts_with(kByteOrderMark)) {
        mapFileContent.remove_prefix(kByteOrderMark.size());
    }
    std::size_t start = 0;
    while (start < mapFileContent.size()) {
        // A line ends at CR, LF or CR LF.
        std::size_t end = mapFileContent.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = mapFileContent.size();
        }
        const std::string_view line = trimmed(mapFileContent.substr(start, end - start));
        start = end + 1;
        if (end < mapFileContent.size() && mapFileContent[end] == '\r' &&
            start < mapFileContent.size() && mapFileContent[start] == '\n') {
            ++start;
        }
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view value = trimmed(line.substr(equals + 1));
        // A NUL byte ends a name for the system, which would open another device than named.
        if (isKeyFor(trimmed(line.substr(0, equals)), portNumber) && !value.empty() &&
            value.front() == '/' && value.find('\0') == std::string_view::npos) {
            device = std::string(value);
        }
    }
    return device;
}

}  // namespace tavmeli
