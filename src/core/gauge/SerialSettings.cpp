/*
 * Parses a comma-separated settings text into typed port parameters, all or nothing. The text is
 * cut into fields, each is trimmed of spaces and read by its own helper, and a single field that
 * fails refuses the whole text. The pieces are views into the caller's text, used only during the
 * call, and the result holds plain values.
 */
#include "gauge/SerialSettings.h"

#include <charconv>
#include <vector>

namespace tavmeli {
namespace {

// Empty fields are kept, so the count is always one more than the number of commas: "9600,,8,1"
// gives four fields and is refused later for its empty parity, while an empty text gives one
// field.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        fields.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parse stops at the first character that is not a digit, so the end has to be reached as
    // well: "9600x" is refused. A number too large for an int sets the error code. A leading minus
    // is read, and the caller's range checks refuse the negative value.
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<SerialParity> parity(std::string_view text) {
    // The length check also keeps front() from being called on an empty view.
    if (text.size() != 1) {
        return std::nullopt;
    }
    switch (text.front()) {
        case 'N':
        case 'n':
            return SerialParity::None;
        case 'E':
        case 'e':
            return SerialParity::Even;
        case 'O':
        case 'o':
            return SerialParity::Odd;
        case 'M':
        case 'm':
            return SerialParity::Mark;
        case 'S':
        case 's':
            return SerialParity::Space;
        default:
            return std::nullopt;
    }
}

// Compared as text, not as a number, so "1.0" or "2.0" is refused.
std::optional<SerialStopBits> stopBits(std::string_view text) {
    if (text == "1") {
        return SerialStopBits::One;
    }
    if (text == "1.5") {
        return SerialStopBits::OneAndHalf;
    }
    if (text == "2") {
        return SerialStopBits::Two;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SerialSettings> parseSerialSettings(std::string_view text) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const std::optional<int> baud = wholeNumber(trimmed(fields[0]));
    const std::optional<SerialParity> par = parity(trimmed(fields[1]));
    const std::optional<int> data = wholeNumber(trimmed(fields[2]));
    const std::optional<SerialStopBits> stop = stopBits(trimmed(fields[3]));
    // Each optional is tested before its value is read, so the order within each pair matters.
    if (!baud || *baud <= 0 || !par || !data || *data < 5 || *data > 8 || !stop) {
        return std::nullopt;
    }
    return SerialSettings{*baud, *par, *data, *stop};
}

bool isSupportedFlowControl(SerialFlowControl flowControl) {
    return flowControl == SerialFlowControl::None || flowControl == SerialFlowControl::XonXoff ||
           flowControl == SerialFlowControl::RtsCts;
}

}  // namespace tavmeli
