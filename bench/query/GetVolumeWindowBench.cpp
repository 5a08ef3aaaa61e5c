// Get Volume through the main window on a curve of a million rows: the answer, the display boxes
// and the level bars, per press. The curve is opened once; only the presses are timed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

constexpr int kRows = 1'000'000;

// A rising curve written the way Save Data writes it.
QString writtenCurve(const QTemporaryDir& folder) {
    QString path = folder.filePath(QStringLiteral("million.acv"));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kRows) * 28);
    char line[64];
    for (int i = 0; i < kRows; ++i) {
        const int length =
            std::snprintf(line, sizeof line, "%.3f,%.3f,\r\n", 100.0 + i * 0.001, i * 12.345);
        bytes.append(line, static_cast<std::size_t>(length));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fputs("cannot write the generated project file\n", stderr);
        std::exit(1);
    }
    return path;
}

// A thousand presses per iteration, each on another level; the reported figure is per press.
void BM_GetVolumeThroughWindow(benchmark::State& state) {
    const QTemporaryDir folder;
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    MainWindow& window = app.windows().show<MainWindow>();
    app.fileDialogs.choose(writtenCurve(folder));
    window.openProject();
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
