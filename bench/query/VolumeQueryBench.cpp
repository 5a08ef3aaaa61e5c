// Volume queries on a curve of a million rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../GeneratedCurve.h"
#include "../PeakMemory.h"
#include "curve/StorageCurve.h"
#include "query/VolumeQuery.h"

namespace tavmeli {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kQueries = 1000;

std::vector<std::string> levelTexts() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> level(100.0, 100.0 + (kRows - 1) * 0.001);
    std::vector<std::string> texts;
    char text[32];
    for (int i = 0; i < kQueries; ++i) {
        std::snprintf(text, sizeof text, "%.4f", level(random));
        texts.emplace_back(text);
    }
    return texts;
}

// A thousand queries per iteration on an unchanged curve; the reported time is per query.
void BM_QueryVolume(benchmark::State& state) {
    const StorageCurve curve = bench::generatedRisingCurve(kRows, 12.345, 3);
    const std::vector<std::string> levels = levelTexts();
    CurveElevationIndex index;
    queryVolume(levels[0], curve, NumberSeparators::point(), index);
    for (auto _ : state) {
        for (const std::string& level : levels) {
            QueryResult result = queryVolume(level, curve, NumberSeparators::point(), index);
            if (result.outcome != QueryOutcome::Volume) {
                state.SkipWithError("a query failed");
                return;
            }
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["per_query_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kQueries),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_QueryVolume)->Unit(benchmark::kMillisecond);

// The first query after the curve changed reads the elevations again.
void BM_FirstQueryAfterAChange(benchmark::State& state) {
    StorageCurve curve = bench::generatedRisingCurve(kRows, 12.345, 3);
    CurveElevationIndex index;
    for (auto _ : state) {
        // Any change, even of the headings, gives the curve a new revision.
        curve.setHeadings(curve.headings());
        benchmark::DoNotOptimize(queryVolume("350.5", curve, NumberSeparators::point(), index));
    }
}
BENCHMARK(BM_FirstQueryAfterAChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
