// The history store with ten years of readings at one a minute (5,256,000), on SQLite and on a
// PostgreSQL server of the benchmark's own (skipped where postgresql-15 is not installed): the
// size a reading takes, a year's readings and its series for the chart, a year exported as CSV
// rows.
//   ./build/bench/history_store_bench [--benchmark_filter=SQLite]
// TAVMELI_BENCH_HISTORY_YEARS sets the years stored (10 by default). Times are wall-clock times:
// a PostgreSQL server works in processes of its own.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "history/HistoryCsv.h"
#include "platform/history/HistoryStore.h"
#include "support/PostgresCluster.h"

namespace tavmeli {
namespace {

// Measures a filled history store on two databases through the same templates, whose bool picks
// SQLite or PostgreSQL. The first benchmark to ask for a store fills it, before its timed loop,
// and the function-local statics keep it for the later ones. A store that could not be opened or
// filled stays null, and storeOrSkip turns that into a skipped benchmark. The read benchmarks all
// ask for the last year stored; the size benchmark also reports the insert rate noted while
// filling.
constexpr UtcMilliseconds kMinute = 60'000;
// 365 days, 31,536,000,000 ms: more than 32 bits hold.
constexpr UtcMilliseconds kYear = 525'600 * kMinute;
constexpr UtcMilliseconds kStart = 1'704'067'200'000;  // 2024-01-01T00:00:00Z

// Unset gives 10; text that is empty or no number gives atoi's 0, which is raised to 1. At least
// one year must be stored, or lastYear would begin before the first reading and the per-reading
// figures would divide by zero.
int years() {
    const char* text = std::getenv("TAVMELI_BENCH_HISTORY_YEARS");
    return text != nullptr ? std::max(1, std::atoi(text)) : 10;
}

// A reservoir that fills each spring and is drawn down each autumn, read by a gauge to the
// millimetre; its volume by a smooth curve, rounded to the cubic millimetre as Get Volume does.
HistoryReading readingAt(long index) {
    const double day = static_cast<double>(index) / 1440.0;
    // Multiplying by 1000, rounding and dividing again leaves three decimals. Index 0 gives a
    // level of 420.000 and so a volume of 20 × 20 × 2.5e5 = 100,000,000.
    const double level = std::round((420.0 + 6.0 * std::sin(day * 2.0 * M_PI / 365.25) +
                                     0.05 * std::sin(static_cast<double>(index) * 0.37)) *
                                    1000.0) /
                         1000.0;
    HistoryReading reading;
    reading.reservoir = "Lake Ohrid";
    reading.takenAt = kStart + index * kMinute;
    // A repeatable delay of 0 to 899 ms: index 25 gives 925 % 900 = 25 ms.
    reading.arrivedAt = reading.takenAt + (index * 37) % 900;
    reading.level = level;
    reading.volume = std::round((level - 400.0) * (level - 400.0) * 2.5e5 * 1000.0) / 1000.0;
    // Full is the volume at level 426, the top of the yearly swing (426 − 400 = 26). Index 0 gives
    // about 59.2 percent; the 0.05 ripple can lift the peak slightly above 100.
    reading.percentFull = *reading.volume / (26.0 * 26.0 * 2.5e5) * 100.0;
    reading.curveName = "Lake Ohrid.acv";
    reading.curveHash = "9f2c6a1d0b7e4f35a8c2d1e0f9b8a7c6d5e4f3a2b1c0d9e8f7a6b5c4d3e2f1a0";
    reading.source = ReadingSource::Recorder;
    reading.deviceStatus = "OK";
    return reading;
}

// A null store means there is nothing to measure; check it before using the count, which stays set
// when an append fails.
struct FilledStore {
    HistoryLocation location;
    std::unique_ptr<HistoryStore> store;
    long count = 0;
    double insertsPerSecond = 0;
};

// Opens the store at the given location and writes all its readings, leaving the store null on
// failure.
void fill(FilledStore& filled) {
    HistoryStoreOpening opening = openHistoryStore(filled.location);
    if (!opening.store) {
        std::fprintf(stderr, "%s\n", qPrintable(opening.problem));
        return;
    }
    filled.store = std::move(opening.store);
    filled.count = 525'600L * years();
    const auto began = std::chrono::steady_clock::now();
    std::vector<HistoryReading> batch;
    for (long i = 0; i < filled.count; ++i) {
        batch.push_back(readingAt(i));
        // The second condition writes the last, shorter batch: one year makes 525 batches of 1000
        // and one of 600.
        if (batch.size() == 1000 || i + 1 == filled.count) {
            if (!filled.store->append(batch).ok) {
                std::fprintf(stderr, "the readings could not be written\n");
                // A partly filled store is dropped, so its benchmarks are skipped instead of
                // measuring too few rows.
                filled.store.reset();
                return;
            }
            batch.clear();
        }
    }
    // The time includes making the readings, not just the appends.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    filled.insertsPerSecond = static_cast<double>(filled.count) / took.count();
}

// Created on the first call, from within sqliteStore's initializer. Statics are destroyed in
// reverse order of completion, so the store closes before its folder is deleted.
QTemporaryDir& folder() {
    static QTemporaryDir temporary;
    return temporary;
}

// The initializer runs once per process, so a benchmark function that the library calls again with
// more iterations does not fill the store again.
FilledStore& sqliteStore() {
    static FilledStore filled = [] {
        FilledStore made;
        made.location.sqlitePath = folder().filePath(QStringLiteral("history.sqlite"));
        fill(made);
        return made;
    }();
    return filled;
}

testing::PostgresCluster& server() {
    static testing::PostgresCluster cluster;
    return cluster;
}

// As with the SQLite folder, the cluster is complete before this static is, so the store's
// connection closes before the cluster is destroyed.
FilledStore& postgresStore() {
    static FilledStore filled = [] {
        FilledStore made;
        // Without a server the store stays null, and the PostgreSQL benchmarks are skipped.
        if (!server().isRunning()) {
            return made;
        }
        made.location =
            *historyLocationFromText(server().createDatabase(QStringLiteral("bench"))).location;
        fill(made);
        return made;
    }();
    return filled;
}

double sqliteBytesPerReading(FilledStore& filled) {
    filled.store.reset();  // the last connection's close checkpoints the WAL into the file
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "size");
    database.setDatabaseName(filled.location.sqlitePath);
    database.open();
    // The temporary query ends with this statement, so none is active when the connection closes.
    QSqlQuery(database).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    database.close();
    // Qt wants no handle left on a connection when it is removed, so this one is emptied first.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("size"));
    // Opened again for the benchmarks that follow, which share this store.
    filled.store = openHistoryStore(filled.location).store;
    return static_cast<double>(QFileInfo(filled.location.sqlitePath).size()) /
           static_cast<double>(filled.count);
}

double postgresBytesPerReading(FilledStore& filled) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "size");
    database.setHostName(filled.location.host);
    database.setPort(filled.location.port);
    database.setUserName(filled.location.user);
    database.setDatabaseName(filled.location.database);
    // Stays 0, and is reported as 0, when the connection or the size query fails.
    double bytes = 0;
    if (database.open()) {
        QSqlQuery query(database);
        query.exec(QStringLiteral("VACUUM ANALYZE readings"));
        // The total counts the table's indexes and out-of-line storage along with its rows.
        if (query.exec(QStringLiteral("SELECT pg_total_relation_size('readings')")) &&
            query.next()) {
            bytes = query.value(0).toDouble();
        }
    }
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("size"));
    return bytes / static_cast<double>(filled.count);
}

// The end lies one minute after the last reading. With ten years stored the range starts exactly
// at reading 5,256,000 − 525,600 = 4,730,400.
HistoryQuery lastYear(const FilledStore& filled) {
    const UtcMilliseconds end = kStart + filled.count * kMinute;
    return {"Lake Ohrid", end - kYear, end};
}

// Call it after the timed loop: for SQLite it closes the store and opens it again, which is why
// the store is not const here.
void reportStore(benchmark::State& state, FilledStore& filled, bool sqlite) {
    state.counters["bytes_per_reading"] =
        sqlite ? sqliteBytesPerReading(filled) : postgresBytesPerReading(filled);
    state.counters["inserts_per_s"] = filled.insertsPerSecond;
    state.counters["readings"] = static_cast<double>(filled.count);
}

void yearOfReadings(benchmark::State& state, FilledStore& filled) {
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<HistoryReading> year = filled.store->readings(lastYear(filled));
        count = year.size();
        benchmark::DoNotOptimize(year.data());
    }
    state.counters["rows"] = static_cast<double>(count);
}

// Asks for the same range as yearOfReadings, but as a series with separate arrays for times and
// levels, so the two times can be compared.
void yearSeries(benchmark::State& state, FilledStore& filled) {
    std::size_t count = 0;
    for (auto _ : state) {
        const HistorySeries year = filled.store->readingSeries(lastYear(filled));
        count = year.takenAt.size();
        benchmark::DoNotOptimize(year.level.data());
    }
    state.counters["rows"] = static_cast<double>(count);
}

void yearExported(benchmark::State& state, FilledStore& filled) {
    std::size_t rows = 0;
    for (auto _ : state) {
        std::string out;
        out.reserve(1 << 20);
        // Starts again with each pass, so after the loop it holds one pass's rows; the rate below
        // multiplies it by the passes.
        rows = 0;
        filled.store->visitReadings(lastYear(filled), [&](const HistoryReading& reading) {
            appendHistoryCsvRow(out, reading, nullptr);
            ++rows;
            // The margin of 256 bytes lets a row of up to that length fit the reserved mebibyte
            // without the string growing.
            if (out.size() > (1 << 20) - 256) {  // as written to a pipe in pieces
                out.clear();
            }
            return true;
        });
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Call it before the timed loop, since the first call may fill the whole store. After a null
// result the caller must not enter the loop.
template <bool Sqlite>
FilledStore* storeOrSkip(benchmark::State& state) {
    FilledStore& filled = Sqlite ? sqliteStore() : postgresStore();
    if (!filled.store) {
        state.SkipWithError(Sqlite ? "no SQLite store" : "no PostgreSQL server (postgresql-15)");
        return nullptr;
    }
    return &filled;
}

template <bool Sqlite>
void BM_Size(benchmark::State& state) {
    if (FilledStore* filled = storeOrSkip<Sqlite>(state)) {
        // The loop has no work to time; the results are the counters set after it.
        for (auto _ : state) {
            benchmark::DoNotOptimize(filled);
        }
        reportStore(state, *filled, Sqlite);
    }
}

template <bool Sqlite>
void BM_YearOfReadings(benchmark::State& state) {
    if (FilledStore* filled = storeOrSkip<Sqlite>(state)) {
        yearOfReadings(state, *filled);
    }
}

template <bool Sqlite>
void BM_YearSeries(benchmark::State& state) {
    if (FilledStore* filled = storeOrSkip<Sqlite>(state)) {
        yearSeries(state, *filled);
    }
}

template <bool Sqlite>
void BM_YearExportedAsCsv(benchmark::State& state) {
    if (FilledStore* filled = storeOrSkip<Sqlite>(state)) {
        yearExported(state, *filled);
    }
}

// Benchmarks run in the order registered, so without a filter the SQLite store is filled here. One
// pass is enough for an empty loop.
BENCHMARK(BM_Size<true>)->Name("SQLite/size")->Iterations(1);
BENCHMARK(BM_YearOfReadings<true>)
    ->Name("SQLite/year_of_readings")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_YearSeries<true>)
    ->Name("SQLite/year_series")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_YearExportedAsCsv<true>)
    ->Name("SQLite/year_exported_csv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Size<false>)->Name("PostgreSQL/size")->Iterations(1);
BENCHMARK(BM_YearOfReadings<false>)
    ->Name("PostgreSQL/year_of_readings")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_YearSeries<false>)
    ->Name("PostgreSQL/year_series")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_YearExportedAsCsv<false>)
    ->Name("PostgreSQL/year_exported_csv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tavmeli

BENCHMARK_MAIN();
