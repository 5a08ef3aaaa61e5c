/*
 * Cuts one read at its CR LF pairs and builds from the pieces the text to append.
 */
#include "gauge/CaptureBuffer.h"

namespace tavmeli {

// The pieces are views into the read's own bytes, so they are valid only as long as those bytes
// are.
std::vector<std::string_view> cutAtCrLf(std::string_view read) {
    std::vector<std::string_view> pieces;
    if (read.empty()) {
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t pair = read.find("\r\n", start);
        if (pair == std::string_view::npos) {
            pieces.push_back(read.substr(start));
            return pieces;
        }
        pieces.push_back(read.substr(start, pair - start));
        start = pair + 2;
    }
}

std::string captureAppendText(std::string_view read) {
    std::string text;
    for (const std::string_view piece : cutAtCrLf(read)) {
        text.append(piece);
        text.append("\r\n");
    }
    return text;
}

}  // namespace tavmeli
