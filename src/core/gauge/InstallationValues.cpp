/*
 * Writes the two installation values as a small INI text and reads such a text back. Both
 * directions share the section and key constants, so changing one keeps the round trip working but
 * makes texts written earlier unreadable. The reader goes through the text line by line, remembers
 * whether it is inside the section, and gives a result only when both numbers were read.
 */
#include "gauge/InstallationValues.h"

#include "gauge/DotNumber.h"

namespace tavmeli {
namespace {

constexpr std::string_view kSection = "[ReducedDepth]";
constexpr std::string_view kTbmLevelKey = "TbmReducedLevel";
constexpr std::string_view kCableLengthKey = "CableLength";

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string formatInstallationValues(const InstallationValues& values) {
    std::string text(kSection);
    text += '\n';
    text.append(kTbmLevelKey).append("=").append(formatDotNumber(values.tbmLevel)).append("\n");
    text.append(kCableLengthKey)
        .append("=")
        .append(formatDotNumber(values.cableLength))
        .append("\n");
    return text;
}

std::optional<InstallationValues> readInstallationValues(std::string_view text) {
    std::optional<double> tbmLevel;
    std::optional<double> cableLength;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        // The line end stays at the front of the text here, so the next step can tell CR LF,
        // removed as one end, from a lone CR or LF.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
        if (text.starts_with("\r\n")) {
            text.remove_prefix(2);
        } else if (!text.empty()) {
            text.remove_prefix(1);
        }
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Any other header closes the section, so the same keys below it are ignored. The
            // match is exact, case included.
            inSection = line == kSection;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == kTbmLevelKey) {
            // A repeated key replaces the earlier result, even with nothing:
            // "TbmReducedLevel=12.5" followed by "TbmReducedLevel=x" makes the whole read fail.
            tbmLevel = readDotNumber(value);
        } else if (key == kCableLengthKey) {
            cableLength = readDotNumber(value);
        }
    }
    if (!tbmLevel || !cableLength) {
        return std::nullopt;
    }
    return InstallationValues{*tbmLevel, *cableLength};
}

}  // namespace tavmeli
