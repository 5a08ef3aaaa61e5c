#pragma once

#include <cstddef>
#include <vector>

namespace tavmeli {

// The report line number of each kept line, held as runs of consecutive numbers: a report's data
// lines mostly follow one another, so a million kept lines take a few thousand runs, not eight
// bytes each. Numbers are added in order and never decrease.
class KeptLineNumbers {
  public:
    KeptLineNumbers() = default;
    // The numbers of a list, in its order.
    explicit KeptLineNumbers(const std::vector<std::size_t>& numbers);

    void add(std::size_t reportLine);
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The report line number of the kept line (0-based, below size()).
    std::size_t at(std::size_t keptLine) const;
    std::vector<std::size_t> toVector() const;

    bool operator==(const KeptLineNumbers& other) const = default;

  private:
    // A run of kept lines from `firstKept` on, numbered `firstReportLine`, +1, +2, ...
    struct Run {
        std::size_t firstKept = 0;
        std::size_t firstReportLine = 0;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> m_runs;
    std::size_t m_size = 0;
};

}  // namespace tavmeli
