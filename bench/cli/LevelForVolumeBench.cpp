// The inverse question and the curve check on a curve of a million rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../GeneratedCurve.h"
#include "curve/CurveCheck.h"
#include "curve/StorageCurve.h"
#include "query/LevelForVolume.h"

namespace tavmeli {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kQueries = 1000;
constexpr double kVolumeStep = 12.345;

std::vector<double> volumes() {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> volume(0.0, (kRows - 1) * kVolumeStep);
    std::vector<double> values;
    for (int i = 0; i < kQueries; ++i) {
        values.push_back(volume(random));
    }
    return values;
}

// The core's answer: the bisection and the interpolation; the time is per answer.
void BM_LevelFor(benchmark::State& state) {
    const StorageCurve curve = bench::generatedRisingCurve(kRows, kVolumeStep, 3);
    const std::vector<double> wanted = volumes();
    LevelForVolume levels;
    levels.update(curve, NumberSeparators::point());
    for (auto _ : state) {
        for (const double volume : wanted) {
            benchmark::DoNotOptimize(levels.levelFor(volume));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["per_answer_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueries / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LevelFor);

// The whole question from a volume text to the level text that gives the volume back.
void BM_QueryLevel(benchmark::State& state) {
    const StorageCurve curve = bench::generatedRisingCurve(kRows, kVolumeStep, 3);
    std::vector<std::string> texts;
    char text[32];
    for (const double volume : volumes()) {
        std::snprintf(text, sizeof text, "%.3f", volume);
        texts.emplace_back(text);
    }
    LevelForVolume levels;
    CurveElevationIndex elevations;
    queryLevel(texts.front(), curve, NumberSeparators::point(), levels, elevations);
    for (auto _ : state) {
        for (const std::string& volume : texts) {
            benchmark::DoNotOptimize(
                queryLevel(volume, curve, NumberSeparators::point(), levels, elevations));
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["per_answer_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kQueries / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QueryLevel);

// Reading the million rows for the answers, once per curve change.
void BM_LevelForUpdate(benchmark::State& state) {
    StorageCurve curve = bench::generatedRisingCurve(kRows, kVolumeStep, 3);
    for (auto _ : state) {
        state.PauseTiming();
        curve.append("2000", "99999999");  // a new revision
        LevelForVolume levels;
        state.ResumeTiming();
        levels.update(curve, NumberSeparators::point());
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_LevelForUpdate)->Unit(benchmark::kMillisecond);

// The curve check of a million rows, as the window runs it on its worker thread.
void BM_CheckCurve(benchmark::State& state) {
    const StorageCurve curve = bench::generatedRisingCurve(kRows, kVolumeStep, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(checkCurve(curve, NumberSeparators::point()));
    }
}
BENCHMARK(BM_CheckCurve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
