#include "terrain/CapacityTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "terrain/CapacityLevelList.h"

namespace tavmeli {
namespace {

// Cells between two polls of `cancelled`.
constexpr std::size_t cellsPerPoll = std::size_t{1} << 20;

struct CellRange {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    bool empty() const { return lowest > highest; }
};

bool pollSaysStop(const std::function<bool()>& cancelled) {
    return cancelled && cancelled();
}

// The lowest and highest counted cell; nullopt when cancelled.
std::optional<CellRange> cellRange(std::span<const float> cells,
                                   const std::function<bool()>& cancelled) {
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    for (std::size_t start = 0; start < cells.size(); start += cellsPerPoll) {
        if (pollSaysStop(cancelled)) {
            return std::nullopt;
        }
        const std::size_t end = std::min(cells.size(), start + cellsPerPoll);
        for (std::size_t i = start; i < end; ++i) {
            const float z = cells[i];
            if (std::isfinite(z)) {
                lowest = std::min(z, lowest);
                highest = std::max(z, highest);
            }
        }
    }
    return CellRange{lowest, highest};
}

// Per interval between consecutive levels: how many cells lie in it and the sum of their
// heights above its lower level. Bin j holds the cells with levels[j-1] <= z < levels[j], so a
// cell of bin j is flooded at every level from j on; bin 0 stays empty (no cell lies below the
// lowest) and the last bin holds the cells above the top, which never count.
struct LevelHistogram {
    std::vector<std::uint64_t> counts;
    std::vector<double> heights;
};

std::optional<LevelHistogram> levelHistogram(std::span<const float> cells,
                                             const std::vector<double>& levels, double step,
                                             const std::function<bool()>& cancelled) {
    const std::size_t binCount = levels.size() + 1;
    LevelHistogram histogram{std::vector<std::uint64_t>(binCount, 0),
                             std::vector<double>(binCount, 0.0)};
    const double lowest = levels.front();
    const double perStep = step > 0.0 ? 1.0 / step : 0.0;
    const auto lastBin = static_cast<std::ptrdiff_t>(levels.size());
    for (std::size_t start = 0; start < cells.size(); start += cellsPerPoll) {
        if (pollSaysStop(cancelled)) {
            return std::nullopt;
        }
        const std::size_t end = std::min(cells.size(), start + cellsPerPoll);
        for (std::size_t i = start; i < end; ++i) {
            const double z = cells[i];
            if (!std::isfinite(z)) {
                continue;
            }
            // The bin from the uniform step, then put right against the levels themselves
            // where rounding left the cell on the wrong side of an edge.
            const double steps =
                std::clamp((z - lowest) * perStep, 0.0, static_cast<double>(lastBin - 1));
            auto bin = static_cast<std::ptrdiff_t>(steps) + 1;
            while (bin > 1 && levels[static_cast<std::size_t>(bin - 1)] > z) {
                --bin;
            }
            while (bin < lastBin && levels[static_cast<std::size_t>(bin)] <= z) {
                ++bin;
            }
            const auto index = static_cast<std::size_t>(bin);
            ++histogram.counts[index];
            histogram.heights[index] += z - levels[index - 1];
        }
    }
    return histogram;
}

// A sum that keeps the low digits a plain double would drop (Neumaier's variant of Kahan's).
class CompensatedSum {
  public:
    void add(double value) {
        const double total = m_sum + value;
        if (std::abs(m_sum) >= std::abs(value)) {
            m_compensation += (m_sum - total) + value;
        } else {
            m_compensation += (value - total) + m_sum;
        }
        m_sum = total;
    }
    double value() const { return m_sum + m_compensation; }

  private:
    double m_sum = 0.0;
    double m_compensation = 0.0;
};

// From level to level, the volume grows by the cells already flooded times the rise, plus each
// newly flooded cell's depth below the new level: only positive terms, nothing cancels.
std::vector<CapacityRow> rowsFrom(const LevelHistogram& histogram,
                                  const std::vector<double>& levels, double cellArea) {
    std::vector<CapacityRow> rows;
    rows.reserve(levels.size());
    std::uint64_t flooded = histogram.counts[0];
    CompensatedSum depthSum;
    rows.push_back({levels[0], static_cast<double>(flooded) * cellArea, 0.0});
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const double rise = levels[i] - levels[i - 1];
        const auto newlyFlooded = static_cast<double>(histogram.counts[i]);
        depthSum.add(static_cast<double>(flooded) * rise);
        depthSum.add(newlyFlooded * rise - histogram.heights[i]);
        flooded += histogram.counts[i];
        rows.push_back(
            {levels[i], static_cast<double>(flooded) * cellArea, depthSum.value() * cellArea});
    }
    return rows;
}

}  // namespace

CapacityTableResult capacityTable(std::span<const float> cells, double cellArea,
                                  const CapacityLevels& levels,
                                  const std::function<bool()>& cancelled) {
    CapacityTableResult result;
    if (!std::isfinite(cellArea) || cellArea <= 0.0) {
        result.problem = "The cell area must be a positive number of square metres.";
        return result;
    }
    const auto range = cellRange(cells, cancelled);
    if (!range) {
        return result;
    }
    if (range->empty()) {
        result.problem =
            "The terrain model has no counted cell: every cell is nodata or outside the "
            "boundary.";
        return result;
    }
    const CapacityLevelList list = capacityLevelList(range->lowest, range->highest, levels);
    if (!list.problem.empty()) {
        result.problem = list.problem;
        return result;
    }
    const auto histogram = levelHistogram(cells, list.values, list.step, cancelled);
    if (!histogram) {
        return result;
    }
    result.rows = rowsFrom(*histogram, list.values, cellArea);
    return result;
}

}  // namespace tavmeli
