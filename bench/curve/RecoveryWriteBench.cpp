// The recovery file of a million-row curve that is not saved: from the moment the recovery
// timer runs out until the file holds the curve, with the longest stall of the event loop
// meanwhile (a write on the event loop's thread counts whole). Also the largest curve still
// written on the event loop's thread, just under CurveRecovery::kBackgroundWriteRows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../GeneratedCurve.h"
#include "../PeakMemory.h"
#include "../StallProbe.h"
#include "app/Application.h"
#include "app/recovery/CurveRecovery.h"
#include "curve/StorageCurve.h"
#include "support/FakeServices.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {
namespace {

// The file is looked for this long after the timer would have run out, at most.
constexpr qint64 kGiveUpMs = 30000;

void BM_RecoveryWrite(benchmark::State& state) {
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    CurveRecovery& recovery = app.recovery();
    const QString path = recovery.ownFilePath();
    // Shared, so that each round's copy for the model shares its rows instead of copying them.
    StorageCurve rows = bench::generatedRisingCurve(static_cast<int>(state.range(0)), 12.5, 1);
    rows.shareRows();
    const qint64 expectedSize = static_cast<qint64>(CurveRecovery::fileText(rows).size());
    bench::StallProbe probe;
    double inPlaceMilliseconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // No file from the last round: the next one is this round's.
        recovery.programEnds();
        app.curveModel().replaceCurve(StorageCurve(rows));
        recovery.markUnsaved();
        state.ResumeTiming();
        bool inPlace = false;
        probe.around([&] {
            QElapsedTimer clock;
            clock.start();
            // The timer runs out kWriteDelayMs after the change (a precise timer); the time
            // before it is the event loop's own and stalls nothing.
            while (clock.elapsed() < CurveRecovery::kWriteDelayMs + kGiveUpMs) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                const QFileInfo file(path);
                if (file.exists() && file.size() == expectedSize) {
                    inPlace = true;
                    break;
                }
            }
            inPlaceMilliseconds +=
                static_cast<double>(clock.nsecsElapsed()) / 1e6 - CurveRecovery::kWriteDelayMs;
        });
        if (!inPlace) {
            state.SkipWithError("the recovery file was not written");
            break;
        }
    }
    recovery.programEnds();
    state.counters["in_place_ms"] =
        inPlaceMilliseconds /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_RecoveryWrite)
    ->ArgName("rows")
    ->Arg(1'000'000)
    ->Arg(static_cast<std::int64_t>(CurveRecovery::kBackgroundWriteRows) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace tavmeli
