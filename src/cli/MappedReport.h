#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavmeli::cli {

// A report that is a regular, non-empty file, mapped into memory where it lies, read from start to
// end: no copy of a large file. Anything else (standard input, a device, a file that cannot be
// opened or mapped) is not mapped, and is read the usual way, which tells what is wrong with it.
class MappedReport {
  public:
    explicit MappedReport(const std::string& name);
    ~MappedReport();
    MappedReport(const MappedReport&) = delete;
    MappedReport& operator=(const MappedReport&) = delete;

    bool mapped() const { return m_data != nullptr; }
    std::string_view bytes() const { return {static_cast<const char*>(m_data), m_size}; }

  private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

}  // namespace tavmeli::cli
