// The History window over a year of readings, one a minute (525,600), in an SQLite store made
// once in the test program's temporary folder:
//   BM_YearChartToFirstPaint: from choosing "Last year" until the chart with the year's readings
//   has painted (the store's series read in the background, the lines cut at gaps and reduced to
//   the plot's pixel columns). Target: 150 ms. The time until the daily table is there too is
//   the counter with_daily_table_ms (target: within 100 ms of the chart's).
//   BM_StallWhileAWriterAdds100PerSecond: the window shows the last day while another writer adds
//   100 readings a second for three seconds; the longest stall of its event loop (a 1 ms timer's
//   longest gap) is reported. Target: under 16 ms.
#include <benchmark/benchmark.h>

#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../RunEventsUntil.h"
#include "../StallProbe.h"
#include "app/history/HistoryWindow.h"
#include "platform/history/HistoryStore.h"
#include "platform/history/HistoryWriter.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace {

using namespace tavmeli;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr int kYearMinutes = 365 * 24 * 60;

HistoryReading readingAt(UtcMilliseconds at, double level) {
    HistoryReading reading;
    reading.reservoir = "Lake";
    reading.takenAt = at;
    reading.arrivedAt = at;
    reading.level = level;
    reading.volume = level * 1000.0;
    reading.curveName = "lake.acv";
    reading.curveHash = "0123456789abcdef";
    reading.source = ReadingSource::Recorder;
    reading.deviceStatus = "0000";
    return reading;
}

// Where the year of readings is kept: the program's default SQLite file, or the server that
// TAVMELI_BENCH_HISTORY names.
HistoryLocation benchStore(testing::TestApp& app) {
    const QString server = qEnvironmentVariable("TAVMELI_BENCH_HISTORY");
    if (!server.isEmpty()) {
        return *historyLocationFromText(server).location;
    }
    HistoryLocation location;
    location.sqlitePath = app.pathInFolder(QStringLiteral("history.sqlite"));
    return location;
}

// The program with a year of readings up to now in its store, made once.
testing::TestApp& appWithAYear() {
    static testing::TestApp* app = [] {
        auto* made = new testing::TestApp();
        const HistoryLocation location = benchStore(*made);
        // A server (an empty database) is named to the program through history.ini.
        const QString server = qEnvironmentVariable("TAVMELI_BENCH_HISTORY");
        if (!server.isEmpty()) {
            QFile ini(made->pathInFolder(QStringLiteral("history.ini")));
            if (!ini.open(QIODevice::WriteOnly) ||
                ini.write(("[History]\nDatabase=" + server + "\n").toUtf8()) < 0) {
                std::abort();
            }
        }
        HistoryStoreOpening opened = openHistoryStore(location);
        if (!opened.store) {
            std::fprintf(stderr, "%s\n", qPrintable(opened.problem));
            std::abort();
        }
        const UtcMilliseconds now = QDateTime::currentMSecsSinceEpoch();
        const UtcMilliseconds first = now - static_cast<std::int64_t>(kYearMinutes) * kMinuteMs;
        std::vector<HistoryReading> batch;
        batch.reserve(10'000);
        for (int minute = 0; minute < kYearMinutes; ++minute) {
            const double level = 10.0 + (minute % 1440) / 1440.0 + minute / 100'000.0;
            batch.push_back(readingAt(first + minute * kMinuteMs, level));
            if (batch.size() == batch.capacity() || minute + 1 == kYearMinutes) {
                opened.store->append(batch);
                batch.clear();
            }
        }
        return made;
    }();
    return *app;
}

QString statusOf(const QWidget& window) {
    return testing::child<QLabel>(window, "historyStatus").text();
}

void choosePeriod(QWidget& window, int index) {
    testing::child<QComboBox>(window, "periodCombo").setCurrentIndex(index);
}

// Whether the chart shows lines that reach back more than 300 days.
bool chartShowsTheYear(const QWidget& window) {
    const QList<QAbstractSeries*> series =
        testing::child<QChartView>(window, "historyChart").chart()->series();
    if (series.isEmpty()) {
        return false;
    }
    const auto* first = qobject_cast<const QLineSeries*>(series.front());
    const double yearAgo =
        static_cast<double>(QDateTime::currentMSecsSinceEpoch()) - 300.0 * 24 * 3600 * 1000;
    return first != nullptr && first->count() > 0 && first->at(0).x() < yearAgo;
}

void BM_YearChartToFirstPaint(benchmark::State& state) {
    testing::TestApp& app = appWithAYear();
    double tableMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        HistoryWindow& window = app.windows().show<HistoryWindow>();
        choosePeriod(window, 0);
        bench::runEventsUntil([&] { return statusOf(window).endsWith(QStringLiteral("of Lake")); });
        QElapsedTimer clock;
        clock.start();
        state.ResumeTiming();
        choosePeriod(window, 3);
        const bool shown = bench::runEventsUntil([&] { return chartShowsTheYear(window); });
        testing::child<QWidget>(window, "historyChart").repaint();
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("the year was not shown");
        }
        // The daily table comes with the chart's series; the readings of the days follow.
        const QAbstractItemModel& days = *testing::child<QTableView>(window, "dailyTable").model();
        bench::runEventsUntil([&] { return days.rowCount() > 360; });
        tableMs += static_cast<double>(clock.elapsed());
        bench::runEventsUntil(
            [&] { return statusOf(window).section(QLatin1Char(' '), 0, 0).toInt() > 500'000; });
        app.windows().close<HistoryWindow>();
        testing::flushDeletes();
        state.ResumeTiming();
    }
    state.counters["with_daily_table_ms"] = tableMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_YearChartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StallWhileAWriterAdds100PerSecond(benchmark::State& state) {
    testing::TestApp& app = appWithAYear();
    const HistoryLocation location = benchStore(app);
    double longest = 0.0;
    for (auto _ : state) {
        HistoryWindow& window = app.windows().show<HistoryWindow>();
        choosePeriod(window, 0);
        bench::runEventsUntil([&] { return statusOf(window).endsWith(QStringLiteral("of Lake")); });
        const QString before = statusOf(window);
        HistoryWriter writer(location);
        QTimer feed;
        feed.setTimerType(Qt::PreciseTimer);
        feed.setInterval(10);
        double level = 11.0;
        QObject::connect(&feed, &QTimer::timeout, [&] {
            writer.record(readingAt(QDateTime::currentMSecsSinceEpoch(), level += 0.001));
        });
        bench::StallProbe probe;
        probe.around([&] {
            feed.start();
            QElapsedTimer clock;
            clock.start();
            bench::runEventsUntil([&] { return clock.elapsed() > 3000; });
            feed.stop();
            writer.finish();
            bench::runEventsUntil([&] { return statusOf(window) != before; });
        });
        longest = std::max(longest, probe.longestMilliseconds());
        app.windows().close<HistoryWindow>();
        testing::flushDeletes();
    }
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_StallWhileAWriterAdds100PerSecond)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
