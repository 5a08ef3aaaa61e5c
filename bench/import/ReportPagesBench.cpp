// The report file page and the depth slices page on long reports, as the operator waits for them:
// page 1's Next on a 100 MiB report (its progress shown after a moment), page 2's and page 3's
// Next on 1,000,000 lines, and the whole wizard on the 100 MiB report and on 1,000,000 lines. Each
// step gives its time, the longest time the event loop did not turn (a timer probe beating every
// millisecond) and the peak resident memory of the process. The peak only grows: run one benchmark
// per process
// (--benchmark_filter) for its own peak.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "../PeakMemory.h"
#include "../StallProbe.h"
#include "WizardFixture.h"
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

// About 53 bytes a generated line: 1,980,000 lines make a report of 100 MiB.
constexpr int kHundredMebibyteLines = 1'980'000;
constexpr int kMillionLines = 1'000'000;

using bench::StallProbe;

// The longest stall of the measured steps alone: each step gets a probe of its own, started once
// the set-up before it has run its events, so that the set-up (the earlier pages' Next presses,
// which free the last import's text, slices and curve) does not count. The whole wizard's figure
// counts everything.
class StepStalls {
  public:
    template <class Step>
    void around(Step&& step) {
        QCoreApplication::processEvents();
        StallProbe probe;
        probe.around(step);
        m_longest = std::max(m_longest, probe.longestMilliseconds());
    }
    double longestMilliseconds() const { return m_longest; }

  private:
    double m_longest = 0;
};

using bench::Wizard;

template <class Probe>
void finish(benchmark::State& state, Wizard& w, const Probe& probe) {
    if (!w.app.messages.shown.empty()) {
        state.SkipWithError(qPrintable(w.app.messages.texts().join(QLatin1Char('|'))));
    }
    state.counters["longest_stall_ms"] = probe.longestMilliseconds();
    state.counters["peak_MB"] = bench::peakMemoryMegabytes();
    state.counters["report_MB"] = w.reportBytes / 1e6;
}

// Page 1's Next until page 2 shows the report, on 100 MiB; notes whether the progress showed.
void BM_ReportFileNextHundredMebibytes(benchmark::State& state) {
    Wizard w(kHundredMebibyteLines);
    StallProbe probe;
    bool progressShown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const ReportFilePage* page = w.app.windows().find<ReportFilePage>();
        const auto* dialog =
            page ? page->findChild<QProgressDialog*>(QStringLiteral("dlgReadingReport")) : nullptr;
        progressShown = progressShown || (dialog && dialog->isVisible());
    });
    for (auto _ : state) {
        state.PauseTiming();
        ReportFilePage* first = &w.browse();
        QCoreApplication::processEvents();
        watch.start();
        state.ResumeTiming();
        probe.around([&] { w.next(*first); });
        state.PauseTiming();
        watch.stop();
        if (!w.content().isVisible()) {
            state.SkipWithError("page 2 is not shown");
        }
        Wizard::settle();
        state.ResumeTiming();
    }
    state.counters["progress_shown"] = progressShown ? 1 : 0;
    finish(state, w, probe);
}

// Page 2's Next until page 3 shows the slices, on 1,000,000 lines (the text filled beforehand).
void BM_ColumnEditorNextMillionLines(benchmark::State& state) {
    Wizard w(kMillionLines);
    StepStalls probe;
    for (auto _ : state) {
        state.PauseTiming();
        w.next(w.browse());
        Wizard::settle();
        state.ResumeTiming();
        probe.around([&] { w.next(w.content()); });
    }
    finish(state, w, probe);
}

// Page 3's Next until the main window's table holds the curve, on 1,000,000 lines.
void BM_SliceTableNextMillionLines(benchmark::State& state) {
    Wizard w(kMillionLines);
    StepStalls probe;
    for (auto _ : state) {
        state.PauseTiming();
        w.next(w.browse());
        Wizard::settle();
        w.next(w.content());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        probe.around([&] { w.next(w.table()); });
    }
    if (w.curveRows() != kMillionLines + 1) {
        state.SkipWithError("the curve does not hold every slice");
    }
    finish(state, w, probe);
}

// The three Next presses on a report of the given lines, the text's fill between them included in
// the stall; each step's time as a counter (ms), the peak of the whole import (one import, so the
// peak is its own).
void runWholeWizard(benchmark::State& state, int lines) {
    Wizard w(lines);
    StallProbe probe;
    QElapsedTimer clock;
    double steps[3] = {0, 0, 0};
    for (auto _ : state) {
        clock.start();
        probe.around([&] { w.next(w.browse()); });
        steps[0] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        probe.around([&] { Wizard::settle(); });
        clock.start();
        probe.around([&] { w.next(w.content()); });
        steps[1] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.start();
        probe.around([&] { w.next(w.table()); });
        steps[2] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    if (w.curveRows() != lines + 1) {
        state.SkipWithError("the curve does not hold every slice");
    }
    state.counters["page1_ms"] = steps[0];
    state.counters["page2_ms"] = steps[1];
    state.counters["page3_ms"] = steps[2];
    finish(state, w, probe);
}

void BM_WholeWizardHundredMebibytes(benchmark::State& state) {
    runWholeWizard(state, kHundredMebibyteLines);
}

void BM_WholeWizardMillionLines(benchmark::State& state) {
    runWholeWizard(state, kMillionLines);
}

BENCHMARK(BM_ReportFileNextHundredMebibytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ColumnEditorNextMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SliceTableNextMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WholeWizardHundredMebibytes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeWizardMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tavmeli
