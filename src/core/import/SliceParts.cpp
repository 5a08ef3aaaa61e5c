/*
 * Cuts a slice count into nearly equal ranges and works through the first on the calling thread,
 * the others on threads of their own where these can be started.
 */
#include "import/SliceParts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace tavmeli {
namespace {

constexpr std::size_t kSlicesPerPart = 100'000;
constexpr std::size_t kMostParts = 8;

}  // namespace

SliceParts::SliceParts(std::size_t slices) : m_slices(slices) {
    // hardware_concurrency may return 0, and the clamp below needs an upper bound of at least 1.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    m_parts = std::clamp<std::size_t>(slices / kSlicesPerPart, 1, std::min(kMostParts, cores));
}

void SliceParts::run(const std::function<void(std::size_t, std::size_t, std::size_t)>& work) const {
    const auto runPart = [&](std::size_t part) {
        // One part's end is the next one's begin, so the ranges leave no gap: 250,000 slices in 2
        // parts meet at 125,000.
        work(part, m_slices * part / m_parts, m_slices * (part + 1) / m_parts);
    };
    std::vector<std::thread> workers;
    for (std::size_t part = 1; part < m_parts; ++part) {
        try {
            workers.emplace_back(runPart, part);
        } catch (const std::system_error&) {
            // No thread to be had: the part runs here.
            runPart(part);
        }
    }
    runPart(0);
    for (std::thread& worker : workers) {
        worker.join();
    }
}

}  // namespace tavmeli
