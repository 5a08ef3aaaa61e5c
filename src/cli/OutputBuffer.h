#pragma once

#include <string>
#include <string_view>

namespace tavmeli::cli {

// Standard output collected in large blocks, so that a million rows cost a few writes. The first
// write that fails is told on stderr with its reason; what comes after it is dropped.
class OutputBuffer {
  public:
    OutputBuffer();
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void append(std::string_view text);
    void append(char c) { m_buffer.push_back(c); }
    // Writes what is collected; false when standard output refused it, now or before.
    bool flush();
    bool failed() const { return m_failed; }

  private:
    std::string m_buffer;
    bool m_failed = false;
};

}  // namespace tavmeli::cli
