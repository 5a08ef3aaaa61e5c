// The history's rules over a year of readings at one a minute (525,600): the daily values and
// the export's CSV rows, in Central European time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "history/CivilCalendar.h"
#include "history/DailyValues.h"
#include "history/HistoryCsv.h"
#include "history/SummerTimeZone.h"

namespace tavmeli {
namespace {

// Times two passes over one year of synthetic minute readings held in memory: reducing them to
// daily values, and turning them into CSV rows. Both build the readings and the one-hour zone
// before the timed loop, so set-up stays out of the result. Items processed are passes times
// readings, which makes the reported rate readings per second.
constexpr std::int64_t kYearOfMinutes = 365 * 24 * 60;

std::vector<HistoryReading> yearOfReadings() {
    std::vector<HistoryReading> readings(kYearOfMinutes);
    const UtcMilliseconds start = wallSeconds({2027, 1, 1, 0, 0, 0}) * 1000;
    for (std::int64_t i = 0; i < kYearOfMinutes; ++i) {
        HistoryReading& r = readings[static_cast<std::size_t>(i)];
        r.reservoir = "Lake Ohrid";
        r.takenAt = start + i * 60'000;
        r.arrivedAt = r.takenAt;
        // The level swings between 18 and 22, and the other values follow from it: at i = 0 the
        // level is 20, the volume 500 and the percentage 50.
        r.level = 20.0 + 2.0 * std::sin(static_cast<double>(i) / 10'000.0);
        r.volume = 100.0 + 20.0 * r.level;
        r.percentFull = *r.volume / 10.0;
        r.source = ReadingSource::Recorder;
        r.deviceStatus = "OK";
    }
    return readings;
}

void BM_DailyValuesOfAYear(benchmark::State& state) {
    const std::vector<HistoryReading> readings = yearOfReadings();
    const SummerTimeZone zone(3600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dailyValues(readings, zone));
    }
    state.SetItemsProcessed(state.iterations() * kYearOfMinutes);
}
BENCHMARK(BM_DailyValuesOfAYear)->Unit(benchmark::kMillisecond);

void BM_ExportRowsOfAYear(benchmark::State& state) {
    const std::vector<HistoryReading> readings = yearOfReadings();
    const SummerTimeZone zone(3600);
    std::string out;
    for (auto _ : state) {
        // A new cache for each pass, so that every pass pays for filling it.
        ZoneOffsetCache offsets(zone);
        out.clear();
        for (const HistoryReading& r : readings) {
            appendHistoryCsvRow(out, r, &offsets);
            // Emptied past a mebibyte, so the text never grows to a whole year's rows; clear()
            // keeps the capacity for the next rows.
            if (out.size() > (std::size_t{1} << 20)) {
                out.clear();
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kYearOfMinutes);
}
BENCHMARK(BM_ExportRowsOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
