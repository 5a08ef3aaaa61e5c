// The main window's part of the import's last step at a million rows: the model takes the new
// curve and the window shows it (chart, table, query, the curve check started), with the longest
// stall of the event loop meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdio>
#include <vector>

#include "../PeakMemory.h"
#include "../StallProbe.h"
#include "app/main/MainWindow.h"
#include "curve/StorageCurve.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

constexpr int kRows = 1'000'000;

// Rows as the import writes them: the elevation as the report gives it, the volume in "#.0".
// With the numbers kept (Arg 1) as a reading that converted every cell leaves them.
StorageCurve importedRows(bool keepNumbers) {
    StorageCurve curve;
    curve.reserve(kRows, static_cast<std::size_t>(kRows) * 20);
    std::vector<CurveRowNumbers> numbers;
    numbers.reserve(kRows);
    char elevation[32];
    char volume[32];
    for (int i = 0; i < kRows; ++i) {
        const double level = 100.0 + i * 0.001;
        const double stored = i * 12.5;
        std::snprintf(elevation, sizeof elevation, "%.3f", level);
        std::snprintf(volume, sizeof volume, "%.1f", stored);
        curve.append(elevation, volume);
        numbers.push_back({level, stored});
    }
    if (keepNumbers) {
        curve.keepNumbers(NumberSeparators::point(), std::move(numbers));
    }
    return curve;
}

void BM_ShowImportedMillionRowCurve(benchmark::State& state) {
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    MainWindow& window = app.windows().show<MainWindow>();
    const StorageCurve rows = importedRows(state.range(0) != 0);
    const QTableView& table = child<QTableView>(window, "GridFraTESCalc");
    bench::StallProbe probe;
    double stepMilliseconds = 0.0;
    double postedMilliseconds = 0.0;  // the event loop's turns around the step: layout, painting
    for (auto _ : state) {
        state.PauseTiming();
        // A curve of its own, as the import hands over: nothing derived from the last one is
        // reused and no other curve shares its rows.
        StorageCurve curve;
        curve.reserve(rows.size(), static_cast<std::size_t>(kRows) * 20);
        for (const CurveRowView row : rows) {
            curve.append(row.elevation, row.volume);
        }
        if (const std::vector<CurveRowNumbers>* numbers = rows.numbers(NumberSeparators::point())) {
            curve.keepNumbers(NumberSeparators::point(), *numbers);
        }
        // No turn of the event loop here: the probe would count this set-up as a stall. Its own
        // turn before the step takes what the set-up posted.
        app.curveModel().replaceCurve(StorageCurve::startingAtZero());
        state.ResumeTiming();
        bool shown = false;
        QElapsedTimer whole;
        whole.start();
        const double stepBefore = stepMilliseconds;
        probe.around([&] {
            QElapsedTimer clock;
            clock.start();
            app.curveModel().replaceCurve(std::move(curve));
            shown = window.showImportedCurve();
            stepMilliseconds += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        });
        postedMilliseconds +=
            static_cast<double>(whole.nsecsElapsed()) / 1e6 - (stepMilliseconds - stepBefore);
        if (!shown || table.model()->rowCount() != kRows) {
            state.SkipWithError("the curve was not shown");
            break;
        }
    }
    state.counters["step_ms"] =
        stepMilliseconds /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["events_ms"] =
        postedMilliseconds /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_ShowImportedMillionRowCurve)
    ->ArgName("kept_numbers")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace tavmeli
