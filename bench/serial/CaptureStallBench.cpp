// The event loop's longest stall while the capture window takes one serial read of 256 KiB without
// a line end (a gauge at the wrong speed): a timer probe ticks every millisecond and the longest
// gap between its ticks is reported, from the capture step until the view has shown the text.
// Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

#include "app/gauge/GaugeCaptureWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace {

using namespace tavmeli;

constexpr int kReadCharacters = 256 * 1024;
// How long the loop runs after the step: the layout and the painting happen in it.
constexpr int kSettleMs = 400;

// Ticks every millisecond and keeps the longest time between two ticks.
class StallProbe {
  public:
    StallProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        m_longestMs = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    void stop() {
        tick();
        m_timer.stop();
    }
    qint64 longestMs() const { return m_longestMs; }

  private:
    void tick() { m_longestMs = std::max(m_longestMs, m_sinceTick.restart()); }
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};

void runLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_CaptureWindowTakesARead256KiBWithoutLineEnd(benchmark::State& state) {
    const QString read(kReadCharacters, QLatin1Char('\xfe'));
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing::TestApp app;
        GaugeCaptureWindow& window = app.windows().show<GaugeCaptureWindow>();
        window.startCapture();
        QTimer& captureTimer = testing::child<QTimer>(window, "captureTimer");
        captureTimer.stop();
        runLoopFor(50);
        app.serialPorts.last()->receive(read);
        StallProbe probe;
        probe.start();
        state.ResumeTiming();
        // The capture step, as the capture timer runs it, from within the event loop.
        QMetaObject::invokeMethod(&captureTimer, "timeout", Qt::QueuedConnection);
        runLoopFor(kSettleMs);
        probe.stop();
        state.PauseTiming();
        longest = std::max(longest, probe.longestMs());
        if (window.capturedText().size() != kReadCharacters + 2) {
            state.SkipWithError("the read was not shown");
        }
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_CaptureWindowTakesARead256KiBWithoutLineEnd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
