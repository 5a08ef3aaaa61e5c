// Decoding a million gauge lines of every form, a tenth of them refused, as they arrive in reads
// of 480 bytes (one second at 4800 baud); and the capture window's decoded panel taking ten
// lines a second, to see that its memory stays flat.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <array>
#include <string>
#include <string_view>

#include "../PeakMemory.h"
#include "app/gauge/GaugeCaptureWindow.h"
#include "gauge/GaugeLineDecoder.h"
#include "gauge/GaugeLineSplitter.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace {

using namespace tavmeli;

constexpr std::size_t kLines = 1'000'000;

// Nine accepted or passed-over lines and one refused line, in turn.
constexpr std::array<std::string_view, 10> kMix{
    "ID:01 TIME:22/12/2026 07:30:00 P(dBar)= 3.487 D(m)= 3.152\r\n",
    "P(dBar)= 4.001\tD(m)= 3.900\r\n",
    "ID:01 TIME:22/12/2026 07:30:01 P(dBar)= 3.487 D(ft)= 10.341\n",
    "P(dBar)= 3.487\r\n",
    "$PVTM0,01,22122026,073200,3.900,0.004,1,12.6,0004*0D\r\n",
    "$PVTM1,01,22122026,073000,1013.2,21.5*05\r\n",
    "3.152\r",
    "$PVTM2,01,22122026,073000,14.25*01\r\n",
    "ID:01 TIME:22/12/2026 07:30:02 P(dBar)= 3.488 D(m)= 3.153\r\n",
    "$PVTM0,01,22122026,073200,9.900,0.004,1,12.6,0004*0D\r\n",  // checksum wrong
};

std::string millionLines() {
    std::string text;
    text.reserve(kLines * 48);
    for (std::size_t i = 0; i < kLines; ++i) {
        text += kMix[i % kMix.size()];
    }
    return text;
}

void BM_DecodeAMillionMixedLines(benchmark::State& state) {
    const std::string text = millionLines();
    std::size_t depths = 0;
    std::size_t rejected = 0;
    for (auto _ : state) {
        GaugeLineSplitter splitter;
        depths = 0;
        rejected = 0;
        const GaugeLineSplitter::LineSink sink = [&](std::string_view line, bool tooLong) {
            const GaugeLine decoded = tooLong ? tooLongGaugeLine() : decodeGaugeLine(line);
            depths += decoded.kind == GaugeLineKind::Depth ? 1 : 0;
            rejected += decoded.kind == GaugeLineKind::Rejected ? 1 : 0;
        };
        for (std::size_t at = 0; at < text.size(); at += 480) {
            splitter.feed(std::string_view(text).substr(at, 480), sink);
        }
        benchmark::DoNotOptimize(depths);
    }
    state.counters["lines"] = static_cast<double>(kLines);
    state.counters["depths"] = static_cast<double>(depths);
    state.counters["rejected"] = static_cast<double>(rejected);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// One capture step of the window with ten lines waiting: the raw text, the panel and its log
// path all run. Peak memory before and after a long run shows whether anything grows.
void BM_CaptureWindowTakesTenLinesASecond(benchmark::State& state) {
    testing::TestApp app;
    GaugeCaptureWindow& window = app.windows().show<GaugeCaptureWindow>();
    window.startCapture();
    QTimer& timer = testing::child<QTimer>(window, "captureTimer");
    QString second;
    for (std::size_t i = 0; i < 10; ++i) {
        second += QString::fromLatin1(kMix[i].data(), static_cast<qsizetype>(kMix[i].size()));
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

BENCHMARK(BM_DecodeAMillionMixedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureWindowTakesTenLinesASecond)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
