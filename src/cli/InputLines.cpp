/*
 * Hands out inputs one by one through next(), from the argument values or from standard input. For
 * standard input, next() moves m_at through the block up to m_end and calls fill() once the block
 * is used up, so a line may be pieced together from several blocks. Once m_atEnd is set, fill()
 * does not read again.
 */
#include "cli/InputLines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/CliSupport.h"

namespace tavmeli::cli {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

}  // namespace

// m_values is declared before m_fromStandardInput, so it is already filled when its emptiness is
// tested; the parameter has been moved from by then.
InputLines::InputLines(std::vector<std::string> values)
    : m_values(std::move(values)), m_fromStandardInput(m_values.empty()) {
    if (m_fromStandardInput) {
        m_block.resize(kBlockSize);
    }
}

bool InputLines::fill() {
    m_at = 0;
    m_end = 0;
    while (!m_atEnd) {
        const ssize_t count = ::read(STDIN_FILENO, m_block.data(), m_block.size());
        if (count > 0) {
            m_end = static_cast<std::size_t>(count);
            return true;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // The end of input; a read error ends it too, and is told.
        m_atEnd = true;
        if (count < 0) {
            m_readFailed = true;
            printMessage("standard input: " + streamErrorText(errno));
        }
    }
    return false;
}

bool InputLines::next(std::string& text) {
    text.clear();
    m_tooLong = false;
    if (!m_fromStandardInput) {
        if (m_nextValue >= m_values.size()) {
            return false;
        }
        text = m_values[m_nextValue++];
        ++m_number;
        return true;
    }
    // Tells an empty line, which has at least its LF, from the end of input, where there is
    // nothing at all.
    bool any = false;
    while (true) {
        if (m_at >= m_end && !fill()) {
            break;
        }
        any = true;
        const char* start = m_block.data() + m_at;
        const auto* lineEnd = static_cast<const char*>(std::memchr(start, '\n', m_end - m_at));
        const std::size_t length =
            lineEnd ? static_cast<std::size_t>(lineEnd - start) : m_end - m_at;
        if (!m_tooLong && text.size() + length <= kMaximumLine) {
            text.append(start, length);
        } else {
            // The rest of the line is still walked through up to its LF, so the next call starts
            // at a new line.
            m_tooLong = true;
            text.clear();
        }
        m_at += length;
        if (lineEnd) {
            ++m_at;
            break;
        }
    }
    if (!any) {
        return false;
    }
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    ++m_number;
    return true;
}

}  // namespace tavmeli::cli
