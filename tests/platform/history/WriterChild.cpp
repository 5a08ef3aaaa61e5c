// Records readings through a HistoryWriter without end, printing each one's number once it is
// recorded, until it is killed: the writer test kills it mid-stream and looks at the store.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/history/HistoryWriter.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s HISTORY.sqlite\n", argv[0]);
        return 2;
    }
    tavmeli::HistoryLocation location;
    location.sqlitePath = QString::fromLocal8Bit(argv[1]);
    tavmeli::HistoryWriter writer(location);
    for (long number = 0;; ++number) {
        tavmeli::HistoryReading reading;
        reading.reservoir = "Ohrid";
        reading.takenAt = 1'800'000'000'000 + number * 1000;
        reading.arrivedAt = reading.takenAt;
        reading.level = static_cast<double>(number);
        reading.volume = static_cast<double>(number) * 10.0;
        reading.source = tavmeli::ReadingSource::Recorder;
        writer.record(reading);
        std::printf("%ld\n", number);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
