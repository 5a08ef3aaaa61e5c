// The widget-free import: report text to kept lines, slices and the cumulative curve.
#include <benchmark/benchmark.h>

#include "ReportGenerator.h"
#include "import/CumulativeCurveBuilder.h"
#include "import/DepthSlicer.h"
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
}

BENCHMARK(BM_ImportPipeline)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
