// The widget-free import: report text to kept lines, slices and the cumulative curve step by step
// (as the wizard's pages go), and the command line's one pass from the report to the project
// file's bytes. Each reports the peak resident memory of the process so far.
#include <benchmark/benchmark.h>

#include "../PeakMemory.h"
#include "ReportGenerator.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
#include "import/ReportImport.h"
#include "import/ReportParser.h"

namespace tavmeli {
namespace {

void BM_ImportPipeline(benchmark::State& state) {
    const std::string report = bench::generateReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string kept = keepReportLines(report);
        std::vector<DepthSlice> slices;
        const SliceBuild built =
            buildDepthSlices(kept,
                             {static_cast<std::int16_t>(bench::kGeneratedColumnEnd1),
                              static_cast<std::int16_t>(bench::kGeneratedColumnEnd2)},
                             slices);
        StorageCurve curve;
        const bool written = buildCumulativeCurve(curve, slices, NumberSeparators::point());
        if (built != SliceBuild::Built || !written) {
            state.SkipWithError("the generated report did not import");
            return;
        }
        benchmark::DoNotOptimize(curve.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}

BENCHMARK(BM_ImportPipeline)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The one pass on state.range(1) threads (1: all on this one), into one text.
void BM_ImportOnePass(benchmark::State& state) {
    const std::string report = bench::generateReport(static_cast<int>(state.range(0)));
    const ColumnEnds columns{static_cast<std::int16_t>(bench::kGeneratedColumnEnd1),
                             static_cast<std::int16_t>(bench::kGeneratedColumnEnd2)};
    const ReportImportSharing sharing{static_cast<unsigned>(state.range(1)), 0};
    for (auto _ : state) {
        std::string projectText;
        const ReportImportResult result = importReportAsProjectFile(
            report, columns, NumberSeparators::point(), projectText, sharing);
        if (!result.ok()) {
            state.SkipWithError("the generated report did not import");
            return;
        }
        benchmark::DoNotOptimize(projectText.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["threads"] = static_cast<double>(sharing.threads);
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}

// Run alone (--benchmark_filter) for its own peak: the process's peak includes earlier runs.
// One thread, two (the machine CI may have) and eight (as tavmeli-cli takes at most).
BENCHMARK(BM_ImportOnePass)
    ->ArgsProduct({{1'000'000}, {1, 2, 8}})
    ->ArgNames({"lines", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
