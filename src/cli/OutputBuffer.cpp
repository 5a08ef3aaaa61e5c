/*
 * Gathers text and passes it to the standard output descriptor with write, bypassing stdio's
 * buffer.
 */
#include "cli/OutputBuffer.h"

#include <unistd.h>

#include <cerrno>

namespace tavmeli::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

}  // namespace

OutputBuffer::OutputBuffer() {
    // A flush comes after the append that reaches the block size, so the extra 4096 bytes let a
    // short last text overshoot without reallocation.
    m_buffer.reserve(kBlockSize + 4096);
}

OutputBuffer::~OutputBuffer() {
    flush();
}

void OutputBuffer::append(std::string_view text) {
    m_buffer.append(text);
    if (m_buffer.size() >= kBlockSize) {
        flush();
    }
}

bool OutputBuffer::flush() {
    std::size_t written = 0;
    bool ok = true;
    while (written < m_buffer.size()) {
        const ssize_t count =
            ::write(STDOUT_FILENO, m_buffer.data() + written, m_buffer.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ok = false;
            break;
        }
        // write may take just a part, so the loop goes on from there.
        written += static_cast<std::size_t>(count);
    }
    m_buffer.clear();
    return ok;
}

}  // namespace tavmeli::cli
