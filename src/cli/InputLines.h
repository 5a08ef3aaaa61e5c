#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavmeli::cli {

// The inputs of a subcommand, one at a time: the values given as arguments, or else the lines of
// standard input, read in large blocks. A line ends at LF (a CR before it is dropped); a last
// line without LF counts. A line longer than kMaximumLine is not kept: it comes as an empty text
// marked tooLong, so no input can make the program hold more than that.
class InputLines {
  public:
    static constexpr std::size_t kMaximumLine = std::size_t{16} << 20;

    // Reads standard input when no values are given.
    explicit InputLines(std::vector<std::string> values);

    // The next input; false after the last.
    bool next(std::string& text);
    // Whether the input last returned was cut short because it was too long.
    bool tooLong() const { return m_tooLong; }
    // 1 for the first input.
    std::size_t number() const { return m_number; }
    bool fromStandardInput() const { return m_fromStandardInput; }
    // Whether standard input failed to read (a folder, a closed descriptor, an I/O error); the
    // reason was told on stderr.
    bool readFailed() const { return m_readFailed; }
    // Whether a next input is at hand without waiting for standard input.
    bool hasBufferedInput() const {
        return m_fromStandardInput ? m_at < m_end : m_nextValue < m_values.size();
    }

  private:
    bool fill();

    std::vector<std::string> m_values;
    bool m_fromStandardInput = false;
    std::size_t m_nextValue = 0;
    std::vector<char> m_block;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_tooLong = false;
    bool m_readFailed = false;
    std::size_t m_number = 0;
};

}  // namespace tavmeli::cli
