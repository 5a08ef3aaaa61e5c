#pragma once

#include <cstddef>
#include <functional>

namespace tavmeli {

// The cells [begin, end) of one part of a long run of cells.
struct CellPart {
    std::size_t index = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// How a run of cells is cut into parts: by the number of cells alone (and a bound on the parts
// for work that keeps a large table per part), never by the machine, so that sums merged part by
// part in order come out the same everywhere.
std::size_t cellPartCount(std::size_t cells, std::size_t mostParts);

// Does `work` for each of `parts` parts of `cells` cells on up to four threads, the calling one
// among them. `work` returns false when it stopped because `shouldStop` said so; it calls
// `shouldStop` now and then. Only the calling thread asks `cancelled` (which need not be
// thread-safe); the others learn of it through a flag. Returns false when cancelled.
bool forEachCellPart(
    std::size_t cells, std::size_t parts, const std::function<bool()>& cancelled,
    const std::function<bool(const CellPart& part, const std::function<bool()>& shouldStop)>& work);

}  // namespace tavmeli
