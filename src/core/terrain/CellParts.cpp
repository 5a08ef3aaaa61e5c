/*
 * Cuts a run of cells into contiguous ranges that threads claim from a shared atomic counter, so
 * uneven parts balance out. A shared flag carries a stop from one thread to the others. It takes
 * effect only where work polls shouldStop, since the claiming loop itself never reads it.
 */
#include "terrain/CellParts.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tavmeli {
namespace {

constexpr std::size_t mostCellParts = 16;
constexpr std::size_t fewestCellsPerPart = std::size_t{1} << 18;
constexpr unsigned mostThreads = 4;

}  // namespace

std::size_t cellPartCount(std::size_t cells, std::size_t mostParts) {
    // Rounds up: 600,000 cells at 262,144 per part give 3. No cells still give one part.
    const std::size_t byCells = (cells + fewestCellsPerPart - 1) / fewestCellsPerPart;
    return std::clamp<std::size_t>(std::min({byCells, mostParts, mostCellParts}), 1, mostCellParts);
}

bool forEachCellPart(std::size_t cells, std::size_t parts, const std::function<bool()>& cancelled,
                     const std::function<bool(const CellPart& part,
                                              const std::function<bool()>& shouldStop)>& work) {
    parts = std::max<std::size_t>(parts, 1);
    const std::size_t perPart = (cells + parts - 1) / parts;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const auto runParts = [&](const std::function<bool()>& shouldStop) {
        for (std::size_t index = next++; index < parts; index = next++) {
            // Rounding up can use up the cells early: 5 cells in 4 parts give 0-2, 2-4, 4-5 and an
            // empty 5-5.
            const std::size_t begin = std::min(cells, index * perPart);
            const CellPart part{index, begin, std::min(cells, begin + perPart)};
            if (!work(part, shouldStop)) {
                stop = true;
                return;
            }
        }
    };
    const std::function<bool()> workerStops = [&stop] { return stop.load(); };
    const std::function<bool()> callerStops = [&stop, &cancelled] {
        if (!stop && cancelled && cancelled()) {
            stop = true;
        }
        return stop.load();
    };
    const unsigned available = std::max(1U, std::thread::hardware_concurrency());
    const auto helpers = static_cast<std::size_t>(std::min(available, mostThreads)) - 1;
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < std::min(helpers, parts - 1); ++i) {
        threads.emplace_back([&] { runParts(workerStops); });
    }
    runParts(callerStops);
    // Joined before the flag is read, and while the locals the threads reference still exist.
    threads.clear();  // joins
    return !stop && !(cancelled && cancelled());
}

}  // namespace tavmeli
