/*
 * Stores report line numbers as runs, extending the last run while numbers follow on and finding a
 * kept line's run by binary search.
 */
#include "import/KeptLineNumbers.h"

#include <algorithm>

namespace tavmeli {

KeptLineNumbers::KeptLineNumbers(const std::vector<std::size_t>& numbers) {
    for (const std::size_t number : numbers) {
        add(number);
    }
}

void KeptLineNumbers::add(std::size_t reportLine) {
    // The left side is the number that would continue the last run. Adding 5, 6, 9 gives the runs
    // {0, 5} and {2, 9}.
    if (m_runs.empty() ||
        m_runs.back().firstReportLine + (m_size - m_runs.back().firstKept) != reportLine) {
        m_runs.push_back({m_size, reportLine});
    }
    ++m_size;
}

std::size_t KeptLineNumbers::at(std::size_t keptLine) const {
    // The last run that starts at or before the kept line.
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), keptLine,
                         [](std::size_t kept, const Run& run) { return kept < run.firstKept; });
    const Run& run = *(after - 1);
    return run.firstReportLine + (keptLine - run.firstKept);
}

std::vector<std::size_t> KeptLineNumbers::toVector() const {
    std::vector<std::size_t> numbers;
    numbers.reserve(m_size);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const std::size_t end = i + 1 < m_runs.size() ? m_runs[i + 1].firstKept : m_size;
        for (std::size_t kept = m_runs[i].firstKept; kept < end; ++kept) {
            numbers.push_back(m_runs[i].firstReportLine + (kept - m_runs[i].firstKept));
        }
    }
    return numbers;
}

}  // namespace tavmeli
