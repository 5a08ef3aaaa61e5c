#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavmeli {

// One read of the tide gauge port cut at every CR LF pair, in order. A read ending in CR LF yields
// an empty last piece; an empty read yields none. A lone CR or LF stays inside its piece.
std::vector<std::string_view> cutAtCrLf(std::string_view read);

// What one read adds to the capture box: each piece followed by CR LF. A non-empty read thus adds
// itself and one CR LF; an empty read adds nothing.
std::string captureAppendText(std::string_view read);

// The capture box keeps about the last 10 MiB of characters; older lines are dropped.
inline constexpr std::size_t kCaptureKeptCharacters = std::size_t{10} * 1024 * 1024;

// How many characters must leave the start of a text of the given length to keep within bound.
inline std::size_t captureExcess(std::size_t length, std::size_t bound = kCaptureKeptCharacters) {
    return length > bound ? length - bound : 0;
}

}  // namespace tavmeli
