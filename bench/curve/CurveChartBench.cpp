// A chart of a million-row curve: set-up from the data plus one full paint at the chart's
// initial size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "app/main/MainWindow.h"
#include "curve/StorageCurve.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"
#include "ui/CurveChartView.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

StorageCurve millionRows() {
    constexpr int kRows = 1000000;
    StorageCurve curve;
    curve.reserve(kRows);
    char elevation[32];
    char volume[32];
    for (int i = 0; i < kRows; ++i) {
        // Five decimals keep steps of 0.00002 apart in the text: rows 0, 1 and 2 read 100.00000,
        // 100.00002 and 100.00004. With three decimals, dozens of neighbouring rows would share
        // one elevation.
        std::snprintf(elevation, sizeof elevation, "%.5f", 100.0 + i * 0.00002);
        // The i % 7 term makes the slope uneven, but the volume still rises where the term falls
        // back to zero: row 6 gives 9.750 and row 7 gives 10.500.
        std::snprintf(volume, sizeof volume, "%.3f", i * 1.5 + (i % 7) * 0.125);
        curve.append(elevation, volume);
    }
    return curve;
}

void BM_SetUpAndPaintMillionRowChart(benchmark::State& state) {
    testing::TestApp app;
    Application& program = app.application();
    MainWindow& main = program.windows().instance<MainWindow>();
    // Filled before the loop, so writing and storing the million rows stays out of the measured
    // time.
    program.curveModel().replaceCurve(millionRows());
    CurveChartView& chart = child<CurveChartView>(main, "ChartFraTESCalc");
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);

    for (auto _ : state) {
        if (!main.setUpChart(ChartScale::FromData)) {
            state.SkipWithError("set-up failed");
            break;
        }
        // The painter ends with each round, as an image takes one active painter at a time.
        QPainter painter(&image);
        chart.render(&painter);
    }
    state.counters["drawn_points"] = chart.drawnPointCount();
    state.counters["width_px"] = chart.width();
    state.counters["height_px"] = chart.height();
}
BENCHMARK(BM_SetUpAndPaintMillionRowChart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tavmeli
