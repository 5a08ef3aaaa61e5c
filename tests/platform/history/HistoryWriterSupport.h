#pragma once

// What the writer's tests share: an application for the writer's queued signals, numbered
// readings and what the store holds of them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "platform/history/HistoryStore.h"

namespace tavmeli::testing {

inline constexpr int kPatienceMs = 60000;

// The writer tells its owner through queued calls: the tests run an application's events.
class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "history_writer_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

  private:
    std::unique_ptr<QCoreApplication> m_application;
};

// Reading number n: level n, n minutes after a fixed start.
inline HistoryReading numbered(int number) {
    HistoryReading reading;
    reading.reservoir = "Ohrid";
    reading.takenAt = 1'800'000'000'000 + number * 60'000LL;
    reading.arrivedAt = reading.takenAt;
    reading.level = number;
    reading.source = ReadingSource::Gauge;
    return reading;
}

// The levels the store holds, in its order.
inline std::vector<double> storedLevels(const HistoryLocation& location) {
    HistoryStoreOpening opening = openHistoryStore(location);
    EXPECT_TRUE(opening.store) << opening.problem.toStdString();
    std::vector<double> levels;
    if (opening.store) {
        for (const HistoryReading& reading : opening.store->readings({})) {
            levels.push_back(reading.level);
        }
    }
    return levels;
}

// The levels of readings 0 to count - 1.
inline std::vector<double> firstLevels(int count) {
    std::vector<double> levels(static_cast<std::size_t>(count));
    std::iota(levels.begin(), levels.end(), 0.0);
    return levels;
}

}  // namespace tavmeli::testing
