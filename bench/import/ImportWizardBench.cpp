// The whole import of a 100,000-line report (TAVMELI_BENCH_LINES for another size) through the
// three pages into the main window: each page's Next press is timed on its own, the view updates
// that follow it included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include <QTableView>
#include "../PeakMemory.h"
#include "ReportGenerator.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli {
namespace {

using testing::child;

// The report's data lines: 100,000, or TAVMELI_BENCH_LINES (for example 1000000).
int dataLines() {
    static const int lines = [] {
        bool ok = false;
        const int wanted = qEnvironmentVariableIntValue("TAVMELI_BENCH_LINES", &ok);
        return ok && wanted > 0 ? wanted : 100'000;
    }();
    return lines;
}

// A program with the main window open, the settings cutting the generated lines and the report
// in the program folder.
class Wizard {
  public:
    Wizard() {
        writeFile(app.pathInFolder(QStringLiteral("settings.ini")),
                  formatSettings({static_cast<std::int16_t>(bench::kGeneratedColumnEnd1),
                                  static_cast<std::int16_t>(bench::kGeneratedColumnEnd2)},
                                 CalibrationOffsets{}));
        reportPath = app.pathInFolder(QStringLiteral("report.txt"));
        writeFile(reportPath, bench::generateReport(dataLines()));
        app.locale.format = NumberSeparators::point();
        app.windows().show<MainWindow>();
        settle();
    }

    ReportFilePage& browse() {
        ReportFilePage& page = app.windows().show<ReportFilePage>();
        child<QLineEdit>(page, "txtFile").setText(reportPath);
        return page;
    }
    ColumnEndsPage& content() { return *app.windows().find<ColumnEndsPage>(); }
    DepthSlicesPage& table() { return *app.windows().find<DepthSlicesPage>(); }
    bool failed() const { return !app.messages.shown.empty(); }

    static void settle() { QCoreApplication::processEvents(); }
    // Until the column editor holds the whole report.
    void settleText() {
        while (content().isFillingReport()) {
            QCoreApplication::processEvents();
        }
        settle();
    }

    testing::TestApp app;
    QString reportPath;

  private:
    static void writeFile(const QString& path, const std::string& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }
};

std::unique_ptr<Wizard> g_wizard;

// One program for all the benchmarks, closed while the application still runs.
Wizard& wizard() {
    if (!g_wizard) {
        g_wizard = std::make_unique<Wizard>();
        qAddPostRoutine([] { g_wizard.reset(); });
    }
    return *g_wizard;
}

void finish(benchmark::State& state, Wizard& w) {
    if (w.failed()) {
        state.SkipWithError(qPrintable(w.app.messages.texts().join(QLatin1Char('|'))));
    }
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}

// Until the column editor is shown with the report's first screens.
void BM_ReportFileNext(benchmark::State& state) {
    Wizard& w = wizard();
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton* next = &child<QPushButton>(w.browse(), "cmdNext");
        Wizard::settle();
        state.ResumeTiming();
        next->click();
        Wizard::settle();
        state.PauseTiming();
        w.settleText();
        state.ResumeTiming();
    }
    finish(state, w);
}

// Until the column editor holds the whole report; the event loop turns between the pieces.
void BM_ReportFileNextWholeText(benchmark::State& state) {
    Wizard& w = wizard();
    for (auto _ : state) {
        state.PauseTiming();
        QPushButton* next = &child<QPushButton>(w.browse(), "cmdNext");
        Wizard::settle();
        state.ResumeTiming();
        next->click();
        w.settleText();
    }
    finish(state, w);
}

void BM_ColumnEditorNext(benchmark::State& state) {
    Wizard& w = wizard();
    for (auto _ : state) {
        state.PauseTiming();
        child<QPushButton>(w.browse(), "cmdNext").click();
        w.settleText();
        state.ResumeTiming();
        child<QPushButton>(w.content(), "cmdNext").click();
        Wizard::settle();
    }
    finish(state, w);
}

void BM_SliceTableNext(benchmark::State& state) {
    Wizard& w = wizard();
    for (auto _ : state) {
        state.PauseTiming();
        child<QPushButton>(w.browse(), "cmdNext").click();
        w.settleText();
        child<QPushButton>(w.content(), "cmdNext").click();
        Wizard::settle();
        state.ResumeTiming();
        child<QPushButton>(w.table(), "cmdNext").click();
        Wizard::settle();
    }
    const QTableView& curve =
        child<QTableView>(*w.app.windows().find<MainWindow>(), "GridFraTESCalc");
    if (curve.model()->rowCount() != dataLines() + 1) {
        state.SkipWithError("the curve does not hold every slice");
    }
    finish(state, w);
}

// The longest time the event loop does not turn while the column page takes a report with one
// line of a mebibyte without a blank and the operator presses a key: a timer probe notes the
// longest gap between its beats.
void BM_ColumnPageLongLineStall(benchmark::State& state) {
    testing::TestApp app;
    app.locale.format = NumberSeparators::point();
    std::string report(std::size_t{1024} * 1024, 'x');
    report.replace(0, 3, "1>2");
    report.append("\r\n");
    double longest = 0.0;
    for (auto _ : state) {
        ColumnEndsPage& page = app.windows().show<ColumnEndsPage>();
        QElapsedTimer clock;
        clock.start();
        qint64 lastBeat = 0;
        qint64 longestGap = 0;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, clock.nsecsElapsed() - lastBeat);
            lastBeat = clock.nsecsElapsed();
        });
        probe.start();
        const auto beatAfter = [&](auto&& step) {
            QCoreApplication::processEvents();
            lastBeat = clock.nsecsElapsed();
            step();
            QCoreApplication::processEvents();
            longestGap = std::max(longestGap, clock.nsecsElapsed() - lastBeat);
        };
        beatAfter([&] { page.setReportText(report); });
        while (page.isFillingReport()) {
            QCoreApplication::processEvents();
        }
        QWidget& box = child<QWidget>(page, "TextEdit");
        beatAfter([&] { QTest::keyClick(&box, Qt::Key_End); });
        beatAfter([&] { QTest::keyClick(&box, Qt::Key_A); });
        page.close();
        longest = std::max(longest, static_cast<double>(longestGap) / 1e6);
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}

BENCHMARK(BM_ColumnPageLongLineStall)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportFileNext)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReportFileNextWholeText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColumnEditorNext)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SliceTableNext)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tavmeli
