// The whole import of a 100,000-line report (TAVMELI_BENCH_LINES for another size) through the
// three pages into the main window: each page's Next press is timed on its own, the view updates
// that follow it included, with the longest time the event loop did not turn (a timer probe).
// The column page's own work on the report is timed apart: taking the text, reading it back,
// going to its end and typing there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include <QAbstractScrollArea>
#include <QTableView>
#include <string_view>

#include "../PeakMemory.h"
#include "../StallProbe.h"
#include "WizardFixture.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "import/KeptLinesText.h"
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

using bench::Wizard;

using bench::StallProbe;

std::unique_ptr<Wizard> g_wizard;

// One program for all the benchmarks, closed while the application still runs.
Wizard& wizard() {
    if (!g_wizard) {
        g_wizard = std::make_unique<Wizard>(dataLines());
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

void finish(benchmark::State& state, Wizard& w, const StallProbe& probe) {
    finish(state, w);
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
}

// Until the column editor is shown with the whole report.
void BM_ReportFileNext(benchmark::State& state) {
    Wizard& w = wizard();
    StallProbe probe;
    for (auto _ : state) {
        state.PauseTiming();
        ReportFilePage* first = &w.browse();
        Wizard::settle();
        state.ResumeTiming();
        probe.around([&] { w.next(*first); });
    }
    finish(state, w, probe);
}

void BM_ColumnEditorNext(benchmark::State& state) {
    Wizard& w = wizard();
    StallProbe probe;
    for (auto _ : state) {
        state.PauseTiming();
        w.next(w.browse());
        Wizard::settle();
        state.ResumeTiming();
        probe.around([&] { w.next(w.content()); });
    }
    finish(state, w, probe);
}

void BM_SliceTableNext(benchmark::State& state) {
    Wizard& w = wizard();
    StallProbe probe;
    for (auto _ : state) {
        state.PauseTiming();
        w.next(w.browse());
        Wizard::settle();
        w.next(w.content());
        Wizard::settle();
        state.ResumeTiming();
        probe.around([&] { w.next(w.table()); });
    }
    const QTableView& curve =
        child<QTableView>(*w.app.windows().find<MainWindow>(), "GridFraTESCalc");
    if (curve.model()->rowCount() != dataLines() + 1) {
        state.SkipWithError("the curve does not hold every slice");
    }
    finish(state, w, probe);
}

// The column page alone, shown with the generated report's kept lines.
class ColumnPage {
  public:
    ColumnPage() {
        app.locale.format = NumberSeparators::point();
        page = &app.windows().show<ColumnEndsPage>();
        kept = bench::generateReport(dataLines());
        // The kept lines as page 1 hands them over: the data lines, each ended by CR LF.
        std::string lines;
        lines.reserve(kept.size());
        for (std::size_t start = 0; start < kept.size();) {
            std::size_t end = kept.find('\n', start);
            end = end == std::string::npos ? kept.size() : end + 1;
            const std::string_view line(kept.data() + start, end - start);
            if (line.find('>') != std::string_view::npos) {
                lines.append(line);
            }
            start = end;
        }
        kept = std::move(lines);
        Wizard::settle();
    }
    QAbstractScrollArea& box() const { return child<QAbstractScrollArea>(*page, "TextEdit"); }

    testing::TestApp app;
    ColumnEndsPage* page = nullptr;
    std::string kept;
};

// Setting the kept lines (moved in, as page 1 hands them over) and the box's first paint.
void BM_ColumnPageSetText(benchmark::State& state) {
    ColumnPage c;
    StallProbe probe;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = c.kept;
        state.ResumeTiming();
        probe.around([&] {
            c.page->setReportText(std::move(text));
            c.box().viewport()->repaint();
        });
    }
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}

// Reading the text back as page 2's Next does (a copy), or as a view where nothing was edited;
// unedited and after one typed character.
void BM_ColumnPageReadText(benchmark::State& state) {
    ColumnPage c;
    c.page->setReportText(c.kept);
    if (state.range(0) != 0) {
        QTest::keyClick(&c.box(), Qt::Key_X);
    }
    std::size_t size = 0;
    std::string scratch;
    for (auto _ : state) {
        if (state.range(1) != 0) {
            size = c.page->reportLines().wholeTextView(scratch).size();
        } else {
            size = c.page->reportText().size();
        }
        benchmark::DoNotOptimize(size);
    }
    if (size < c.kept.size()) {
        state.SkipWithError("the text read back is short");
    }
}

// Ctrl+End over the whole report and back with Ctrl+Home, each with its paint.
void BM_ColumnPageScrollToEnd(benchmark::State& state) {
    ColumnPage c;
    c.page->setReportText(c.kept);
    QAbstractScrollArea& box = c.box();
    box.setFocus();
    StallProbe probe;
    for (auto _ : state) {
        probe.around([&] {
            QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
            box.viewport()->repaint();
        });
        probe.around([&] {
            QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
            box.viewport()->repaint();
        });
    }
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
}

// A character typed at the end of the report, then one at its start (every line after it moves
// down one entry), each with its paint.
void BM_ColumnPageTypeAtEndAndStart(benchmark::State& state) {
    ColumnPage c;
    c.page->setReportText(c.kept);
    QAbstractScrollArea& box = c.box();
    box.setFocus();
    StallProbe probe;
    for (auto _ : state) {
        probe.around([&] {
            QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Return);
            box.viewport()->repaint();
        });
        probe.around([&] {
            QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&box, Qt::Key_Return);
            box.viewport()->repaint();
        });
    }
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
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
BENCHMARK(BM_ColumnEditorNext)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SliceTableNext)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColumnPageSetText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ColumnPageReadText)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"edited", "view"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ColumnPageScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ColumnPageTypeAtEndAndStart)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tavmeli
