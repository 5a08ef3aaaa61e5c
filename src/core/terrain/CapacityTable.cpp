#include "terrain/CapacityTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "terrain/CapacityLevelList.h"
#include "terrain/CellParts.h"

namespace tavmeli {
namespace {

// Cells between two polls of `shouldStop`.
constexpr std::size_t cellsPerPoll = std::size_t{1} << 20;
// The memory the histograms of the parts may take together.
constexpr std::size_t histogramBytes = std::size_t{64} << 20;

struct CellRange {
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    bool empty() const { return lowest > highest; }
};

bool counts(float z) {
    return std::abs(z) <= std::numeric_limits<float>::max();  // neither NaN nor infinite
}

// The lowest and highest counted cell; nullopt when cancelled.
std::optional<CellRange> cellRange(std::span<const float> cells,
                                   const std::function<bool()>& cancelled) {
    const std::size_t parts = cellPartCount(cells.size(), cells.size());
    std::vector<CellRange> ranges(parts);
    const bool done = forEachCellPart(
        cells.size(), parts, cancelled,
        [&](const CellPart& part, const std::function<bool()>& shouldStop) {
            // Kept in locals: a store through the part's slot could alias the cells.
            CellRange range;
            for (std::size_t start = part.begin; start < part.end; start += cellsPerPoll) {
                if (shouldStop()) {
                    return false;
                }
                const std::size_t end = std::min(part.end, start + cellsPerPoll);
                for (std::size_t i = start; i < end; ++i) {
                    const float z = cells[i];
                    if (counts(z)) {
                        range.lowest = std::min(z, range.lowest);
                        range.highest = std::max(z, range.highest);
                    }
                }
            }
            ranges[part.index] = range;
            return true;
        });
    if (!done) {
        return std::nullopt;
    }
    CellRange all;
    for (const CellRange& range : ranges) {
        all.lowest = std::min(all.lowest, range.lowest);
        all.highest = std::max(all.highest, range.highest);
    }
    return all;
}

// Per interval between consecutive levels: how many cells lie in it and the sum of their
// heights above its lower level. Bin j holds the cells with levels[j-1] <= z < levels[j], so a
// cell of bin j is flooded at every level from j on; bin 0 stays empty (no cell lies below the
// lowest) and the last bin holds the cells above the top, which never count.
struct LevelHistogram {
    std::vector<std::uint64_t> counts;
    std::vector<double> heights;

    explicit LevelHistogram(std::size_t bins) : counts(bins, 0), heights(bins, 0.0) {}
    void add(const LevelHistogram& other) {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            counts[i] += other.counts[i];
            heights[i] += other.heights[i];
        }
    }
};

void addToHistogram(std::span<const float> cells, const std::vector<double>& levels, double perStep,
                    LevelHistogram& histogram) {
    const double lowest = levels.front();
    const auto lastBin = static_cast<std::ptrdiff_t>(levels.size());
    const double lastStep = static_cast<double>(lastBin - 1);
    for (const float cell : cells) {
        if (!counts(cell)) {
            continue;
        }
        const double z = cell;
        // The bin from the uniform step, then put right against the levels themselves where
        // rounding left the cell on the wrong side of an edge.
        const double steps = std::clamp((z - lowest) * perStep, 0.0, lastStep);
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

std::optional<LevelHistogram> levelHistogram(std::span<const float> cells,
                                             const std::vector<double>& levels, double step,
                                             const std::function<bool()>& cancelled) {
    const std::size_t binCount = levels.size() + 1;
    const double perStep = step > 0.0 ? 1.0 / step : 0.0;
    const std::size_t parts = cellPartCount(
        cells.size(), histogramBytes / (binCount * (sizeof(std::uint64_t) + sizeof(double))));
    std::vector<LevelHistogram> histograms(parts, LevelHistogram(binCount));
    const bool done = forEachCellPart(
        cells.size(), parts, cancelled,
        [&](const CellPart& part, const std::function<bool()>& shouldStop) {
            for (std::size_t start = part.begin; start < part.end; start += cellsPerPoll) {
                if (shouldStop()) {
                    return false;
                }
                const std::size_t end = std::min(part.end, start + cellsPerPoll);
                addToHistogram(cells.subspan(start, end - start), levels, perStep,
                               histograms[part.index]);
            }
            return true;
        });
    if (!done) {
        return std::nullopt;
    }
    // Merged in the order of the parts, which depends on the cells alone: the same sums on
    // every machine.
    for (std::size_t i = 1; i < parts; ++i) {
        histograms.front().add(histograms[i]);
    }
    return std::move(histograms.front());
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
