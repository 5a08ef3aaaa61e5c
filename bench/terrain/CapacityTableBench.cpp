// The capacity table of a 4,000 × 4,000 model already in memory, 0.1 m steps over 50 m: the part
// of the terrain curve after the read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "terrain/CapacityTable.h"

namespace tavmeli {
namespace {

constexpr int kSize = 4000;

std::vector<float> basin() {
    std::vector<float> cells;
    cells.reserve(static_cast<std::size_t>(kSize) * kSize);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const double u = (column + 0.5) / kSize - 0.5;
            const double v = (row + 0.5) / kSize - 0.45;
            const double depth = std::clamp(1.0 - (u * u + 1.6 * v * v) * 4.0, 0.0, 1.0);
            cells.push_back(column < 25 ? NAN : static_cast<float>(150.0 - 50.0 * depth));
        }
    }
    return cells;
}

void BM_CapacityTable(benchmark::State& state) {
    const std::vector<float> cells = basin();
    for (auto _ : state) {
        benchmark::DoNotOptimize(capacityTable(cells, 1.0, {}));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(BM_CapacityTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
