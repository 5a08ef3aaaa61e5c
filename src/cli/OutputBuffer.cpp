#include "cli/OutputBuffer.h"

#include "cli/CliSupport.h"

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
    // An empty buffer is handed on too: a closed standard output fails even then.
    if (!m_failed) {
        m_failed = !writeToStandardOutput(m_buffer);
    }
    m_buffer.clear();
    return !m_failed;
}

}  // namespace tavmeli::cli
