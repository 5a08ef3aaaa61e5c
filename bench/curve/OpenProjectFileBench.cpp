// Opening a project file of a million rows: the file into the curve with the chart's range check,
// and the whole File › Open command of the main window including the table's view.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QTableView>

#include "../GeneratedCurveFile.h"
#include "../PeakMemory.h"
#include "../RunEventsUntil.h"
#include "app/main/MainWindow.h"
#include "curve/CurveAxisRange.h"
#include "curve/CurvePoints.h"
#include "curve/ProjectFile.h"
#include "curve/StorageCurve.h"
#include "platform/FileStore.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// The checks below compare with the generator's own row count, so a change of size there carries
// over to them.
constexpr int kRows = bench::kGeneratedCurveRows;

// The first call writes the file and later calls reuse it. The folder is declared before the path
// because QTemporaryDir deletes its directory when destroyed, so it has to last as long as the
// program. Callers ask for the path ahead of their timing loops, which keeps the writing out of
// the measurement.
const QString& projectFile() {
    static const QTemporaryDir folder;
    static const QString path = bench::writeGeneratedCurveFile(folder);
    return path;
}

void BM_ReadProjectFileIntoCurve(benchmark::State& state) {
    const QString& path = projectFile();
    for (auto _ : state) {
        StorageCurve curve;
        const auto bytes = readWholeFile(path);
        // The order matters: bytes is tested before it is dereferenced, and the range is asked for
        // once the rows are in the curve.
        const bool ok = bytes && appendProjectFileRows(*bytes, curve) &&
                        curveChartRangeFromData(curve, NumberSeparators::point());
        if (!ok || curve.size() != kRows) {
            state.SkipWithError("the file did not read back");
            break;
        }
        benchmark::DoNotOptimize(curve.back().volume);
    }
    // The peak belongs to the whole process and never falls, so a benchmark that runs after a
    // hungrier one reports at least that one's figure.
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_ReadProjectFileIntoCurve)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reading File › Open does, without the window: the file in pieces of a mebibyte, each
// column's decimal sign decided, every cell read as a number, the chart's points from them.
void BM_ReadProjectFileWithSignRules(benchmark::State& state) {
    // Read once outside the loop: the rounds time the parsing and the chart points, not the disk.
    const std::optional<std::string> bytes = readWholeFile(projectFile());
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    for (auto _ : state) {
        if (!bytes) {
            state.SkipWithError("the file did not read");
            break;
        }
        ProjectFileReader reader(bytes->size());
        // A piece ends wherever the mebibyte does, also in the middle of a row, so the reader has
        // to join a row across two calls. For the last piece substr stops at the end of the text,
        // so no length needs working out.
        for (std::size_t at = 0; at < bytes->size(); at += kPiece) {
            reader.add(std::string_view(*bytes).substr(at, kPiece));
        }
        const ProjectFileReading reading = reader.finish(NumberSeparators::point());
        const std::vector<ChartPoint> points =
            curveChartPoints(reading.curve, NumberSeparators::point());
        // One point per row is expected: a cell that did not become a number would show up here as
        // a missing point, even if the reading itself reports success.
        if (!reading.ok() || points.size() != kRows) {
            state.SkipWithError("the file did not read back");
            break;
        }
        benchmark::DoNotOptimize(points.back().x);
    }
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_ReadProjectFileWithSignRules)->Unit(benchmark::kMillisecond)->Iterations(5);

// An Open has ended, in success or failure, when the pointer is normal again.
bool openEnded(const testing::TestApp& app) {
    return app.pointer.current() == MousePointerShape::Normal;
}

void BM_FileOpenCommand(benchmark::State& state) {
    const QString& path = projectFile();
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    MainWindow& window = app.windows().show<MainWindow>();
    for (auto _ : state) {
        app.fileDialogs.choose(path);
        window.openProject();
        // The file is read in the background; the Open ends once the table holds its rows.
        const auto& table = *child<QTableView>(window, "GridFraTESCalc").model();
        bench::runEventsUntil([&] { return openEnded(app); });
        if (!app.messages.shown.empty() || table.rowCount() != kRows) {
            state.SkipWithError("the open failed");
            break;
        }
    }
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_FileOpenCommand)->Unit(benchmark::kMillisecond)->Iterations(5);

// After each open, a thousand Get Volume presses in the main window; time per press.
void BM_GetVolumeAfterOpen(benchmark::State& state) {
    const QString& path = projectFile();
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    MainWindow& window = app.windows().show<MainWindow>();
    std::vector<QString> levels;
    levels.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        levels.push_back(QString::number(100.0 + (i * 997 % 1000) * 0.9991, 'f', 4));
    }
    for (auto _ : state) {
        state.PauseTiming();
        app.fileDialogs.choose(path);
        window.openProject();
        bench::runEventsUntil([&] { return openEnded(app); });
        state.ResumeTiming();
        for (const QString& level : levels) {
            child<QLineEdit>(window, "txtElevUser").setText(level);
            window.queryVolume();
        }
        if (!app.messages.shown.empty() || child<QLineEdit>(window, "txtVolume").text().isEmpty()) {
            state.SkipWithError("a query failed");
            break;
        }
    }
    state.counters["per_query_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * levels.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_GetVolumeAfterOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tavmeli
