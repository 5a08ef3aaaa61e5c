// Get Volume through the main window on a curve of a million rows: the answer, the display boxes
// and the level bars, per press. The curve is opened once; only the presses are timed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "../GeneratedCurveFile.h"
#include "../RunEventsUntil.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// A thousand presses per iteration, each on another level; the reported figure is per press.
void BM_GetVolumeThroughWindow(benchmark::State& state) {
    const QTemporaryDir folder;
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    MainWindow& window = app.windows().show<MainWindow>();
    app.fileDialogs.choose(bench::writeGeneratedCurveFile(folder));
    window.openProject();
    // The file is read in the background: the presses start once the query is on.
    bench::runEventsUntil([&] { return app.pointer.current() == MousePointerShape::Normal; });
    std::vector<QString> levels;
    levels.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        levels.push_back(QString::number(100.0 + (i * 997 % 1000) * 0.9991, 'f', 4));
    }
    auto& levelBox = child<QLineEdit>(window, "txtElevUser");
    for (auto _ : state) {
        for (const QString& level : levels) {
            levelBox.setText(level);
            window.queryVolume();
        }
    }
    if (!app.messages.shown.empty() || child<QLineEdit>(window, "txtVolume").text().isEmpty()) {
        state.SkipWithError("a query failed");
    }
    state.counters["per_query_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * levels.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_GetVolumeThroughWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavmeli
