// Cost of one capture append to a box that already holds 1 MB of gauge lines and to one that
// holds the bound, where every append also drops the oldest lines; and one capture step of the
// window with ten gauge lines waiting, raw text and decoded reading, to see that memory stays flat.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "../PeakMemory.h"
#include "GaugeLineMix.h"

#include "app/gauge/GaugeCaptureWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace {

using namespace tavmeli;

// 58 characters and CR LF: eight of them make the 480 characters one second brings at 4800 baud.
const QString kLine =
    QStringLiteral("ID:01 TIME:20/11/2009 09:29:00 P(dBar)= 3.487 D(m)= 3.152\r\n");

QString gaugeText(std::size_t characters) {
    QString text;
    text.reserve(static_cast<qsizetype>(characters + kLine.size()));
    while (static_cast<std::size_t>(text.size()) + kLine.size() <= characters) {
        text += kLine;
    }
    return text;
}

void appendOneRead(benchmark::State& state, std::size_t held) {
    testing::TestApp app;
    Application& program = app.application();
    GaugeCaptureWindow& window = program.windows().show<GaugeCaptureWindow>();
    // The document counts a CR LF as one character; fill it to the wanted count.
    const std::size_t lines = held / static_cast<std::size_t>(kLine.size() - 1);
    window.appendRead(gaugeText(lines * static_cast<std::size_t>(kLine.size())).chopped(2));
    QCoreApplication::processEvents();
    const QString read = gaugeText(480);
    for (auto _ : state) {
        window.appendRead(read);
        QCoreApplication::processEvents();
    }
    state.counters["held"] = static_cast<double>(
        testing::child<QPlainTextEdit>(window, "Text1").document()->characterCount());
}

void BM_AppendToOneMegabyte(benchmark::State& state) {
    appendOneRead(state, std::size_t{1024} * 1024);
}
void BM_AppendAtTheBound(benchmark::State& state) {
    appendOneRead(state, kCaptureKeptCharacters);
}

// One capture step of the window with ten lines waiting: the raw text, the panel and its log
// path all run. Peak memory before and after a long run shows whether anything grows.
void BM_CaptureWindowTakesTenLinesASecond(benchmark::State& state) {
    testing::TestApp app;
    GaugeCaptureWindow& window = app.windows().show<GaugeCaptureWindow>();
    window.startCapture();
    QTimer& timer = testing::child<QTimer>(window, "captureTimer");
    QString second;
    for (const std::string_view line : bench::kGaugeLineMix) {
        second += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    }
    // The capture box's own bound is 10 MiB; the panel must add nothing that grows.
    window.setKeptCharacters(std::size_t{64} * 1024);
    for (int i = 0; i < 2000; ++i) {
        app.serialPorts.last()->receive(second);
        QMetaObject::invokeMethod(&timer, "timeout");
    }
    QCoreApplication::processEvents();
    const double before = bench::peakMemoryMegabytes();
    for (auto _ : state) {
        app.serialPorts.last()->receive(second);
        QMetaObject::invokeMethod(&timer, "timeout");
        QCoreApplication::processEvents();
    }
    state.counters["peak MB before"] = before;
    state.counters["peak MB after"] = bench::peakMemoryMegabytes();
}

BENCHMARK(BM_AppendToOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAtTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureWindowTakesTenLinesASecond)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
