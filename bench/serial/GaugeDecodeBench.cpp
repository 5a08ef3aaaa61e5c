// Decoding a million gauge lines of every form, a tenth of them refused, as they arrive in reads
// of 480 bytes (one second at 4800 baud).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "GaugeLineMix.h"
#include "gauge/GaugeLineDecoder.h"
#include "gauge/GaugeLineSplitter.h"

namespace {

using namespace tavmeli;

constexpr std::size_t kLines = 1'000'000;

// Repeats the ten-line mix in order, so each form occurs 100,000 times.
std::string millionLines() {
    std::string text;
    // One round of the mix is 414 bytes, 41.4 a line, so 48 a line holds the text without
    // regrowing.
    text.reserve(kLines * 48);
    for (std::size_t i = 0; i < kLines; ++i) {
        text += bench::kGaugeLineMix[i % bench::kGaugeLineMix.size()];
    }
    return text;
}

void BM_DecodeAMillionMixedLines(benchmark::State& state) {
    const std::string text = millionLines();
    std::size_t depths = 0;
    std::size_t rejected = 0;
    for (auto _ : state) {
        GaugeLineSplitter splitter;
        // Reset each pass, so the counters below report one pass and not the sum.
        depths = 0;
        rejected = 0;
        // A line flagged as too long skips the decoder and takes the ready-made result.
        const GaugeLineSplitter::LineSink sink = [&](std::string_view line, bool tooLong) {
            const GaugeLine decoded = tooLong ? tooLongGaugeLine() : decodeGaugeLine(line);
            depths += decoded.kind == GaugeLineKind::Depth ? 1 : 0;
            rejected += decoded.kind == GaugeLineKind::Rejected ? 1 : 0;
        };
        // Reads ignore line ends: the first stops 7 bytes into the twelfth line, which the
        // splitter must join with the next read.
        for (std::size_t at = 0; at < text.size(); at += 480) {
            splitter.feed(std::string_view(text).substr(at, 480), sink);
        }
        benchmark::DoNotOptimize(depths);
    }
    state.counters["lines"] = static_cast<double>(kLines);
    state.counters["depths"] = static_cast<double>(depths);
    state.counters["rejected"] = static_cast<double>(rejected);
    // The bytes of one pass; the flag multiplies them by the iterations before dividing by time.
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_DecodeAMillionMixedLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
