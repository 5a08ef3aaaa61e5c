/*
 * Runs HistoryWriter against real stores: alone, beside a second writer, with a store that never
 * comes, and in a child process that is killed. Readings go in through record, progress comes back
 * as the queued signal written, and finish waits for the queue and returns how many readings are
 * left. The tests then open the store anew and compare its levels with 0, 1, 2 and so on, which
 * shows gaps, repeats and wrong order together.
 */
#include "platform/history/HistoryWriter.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>

#include "HistoryBackends.h"
#include "HistoryWriterSupport.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli {
namespace {

using Clock = std::chrono::steady_clock;
using testing::firstLevels;
using testing::kPatienceMs;
using testing::numbered;
using testing::storedLevels;

// The waiting macros below run Qt's events, and queued signals reach the spies only that way, so
// an application has to exist first.
[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new testing::QtApplication);

TEST(HistoryWriterTest, writesEverythingRecordedInOrderByFinishAndSaysHowMany) {
    const QTemporaryDir folder;
    HistoryLocation location;
    location.sqlitePath = folder.filePath(QStringLiteral("h.sqlite"));
    HistoryWriter writer(location);
    QSignalSpy written(&writer, &HistoryWriter::written);
    for (int i = 0; i < 2500; ++i) {
        writer.record(numbered(i));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), kPatienceMs);  // beyond 1,000: written at once
    for (int i = 2500; i < 3000; ++i) {
        writer.record(numbered(i));
        if (i == 2700) {
            HistoryReading noNumber = numbered(i);
            noNumber.level = std::nan("");
            // This makes 3001 calls of record for 3000 readings that can be stored.
            writer.record(noNumber);  // cannot be stored: holds up nothing after it
        }
    }
    // The reading without a number is not counted as left over.
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(writer.waitingCount(), 0U);
    EXPECT_EQ(storedLevels(location), firstLevels(3000));
    // The signal carries a running total, not the size of a batch. It is queued, so it may arrive
    // only after finish has returned.
    QTRY_COMPARE_WITH_TIMEOUT(written.last().at(0).toULongLong(), 3000ULL, kPatienceMs);
}

// The window and a recorder write one store at once: each reading is kept once, each in order.
class HistoryWritersTogetherTest : public ::testing::TestWithParam<testing::Backend> {};

TEST_P(HistoryWritersTogetherTest, twoWritersOfOneStoreLoseNothing) {
    testing::HistoryBackends backends;
    std::string skip;
    const HistoryLocation location = backends.freshLocation(GetParam(), skip);
    if (!skip.empty()) {
        GTEST_SKIP() << skip;
    }
    {
        // Both writers are gone at the end of this block, before the store is read.
        HistoryWriter window(location);
        HistoryWriter recorder(location);
        for (int i = 0; i < 3000; ++i) {
            HistoryReading typed = numbered(i);
            // Each writer has its own reservoir, because the order between two writers is left
            // open and only the order within each can be checked.
            typed.reservoir = "Prespa";
            window.record(typed);
            recorder.record(numbered(i));
        }
        EXPECT_EQ(window.finish(), 0U);
        EXPECT_EQ(recorder.finish(), 0U);
    }
    const std::unique_ptr<HistoryStore> store = openHistoryStore(location).store;
    ASSERT_TRUE(store);
    for (const char* reservoir : {"Ohrid", "Prespa"}) {
        std::vector<double> levels;
        for (const HistoryReading& reading : store->readings({reservoir, {}, {}})) {
            levels.push_back(reading.level);
        }
        EXPECT_EQ(levels, firstLevels(3000)) << reservoir;
    }
    EXPECT_EQ(store->readingsAddedAfter(0, {}).size(), 6000U);
    // 6000 readings with numbers from 1 to 6000 leave no room for a gap.
    EXPECT_EQ(store->lastAddedNumber(), 6000);
}

INSTANTIATE_TEST_SUITE_P(Backends, HistoryWritersTogetherTest,
                         ::testing::Values(testing::Backend::SQLite, testing::Backend::PostgreSQL),
                         testing::backendName);

TEST(HistoryWriterTest, finishWaitsForAStoreThatStaysAwayOnlyAsLongAsItIsAsked) {
    const QTemporaryDir folder;
    // The file stays where the store's folder would have to be, so the store cannot appear while
    // the test runs.
    QFile file(folder.filePath(QStringLiteral("history")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    HistoryLocation location;
    location.sqlitePath = folder.filePath(QStringLiteral("history/h.sqlite"));
    HistoryWriter writer(location);
    for (int i = 0; i < 7; ++i) {
        writer.record(numbered(i));
    }
    // Gives up after 300 milliseconds and reports the seven readings it could not write.
    EXPECT_EQ(writer.finish(std::chrono::milliseconds(300)), 7U);
}

// A writer killed at any moment leaves a whole database that holds every reading recorded more
// than a second before.
TEST(HistoryWriterTest, aKilledWriterLeavesAWholeStoreWithAllButTheLastSecond) {
    const QTemporaryDir folder;
    HistoryLocation location;
    location.sqlitePath = folder.filePath(QStringLiteral("h.sqlite"));
    QProcess child;
    child.start(QStringLiteral(HISTORY_WRITER_CHILD), {location.sqlitePath});
    ASSERT_TRUE(child.waitForStarted());

    std::vector<Clock::time_point> printedAt;  // by reading number
    QByteArray pending;
    const auto killAfter = std::chrono::milliseconds(1800);
    // Time runs from the first line the child prints, so a slow start does not count. With 1.8
    // seconds, the readings of about the first 0.8 are older than a second when the child is
    // killed.
    while (printedAt.empty() || Clock::now() - printedAt.front() < killAfter) {
        ASSERT_TRUE(child.waitForReadyRead(kPatienceMs));
        pending += child.readAllStandardOutput();
        // One time serves all lines of a chunk. It is never earlier than the printing, so a
        // reading may seem younger than it is but not older, and the count of those that must be
        // stored is not too high.
        const Clock::time_point now = Clock::now();
        // A chunk may end within a line. From "41\n42\n4" this takes 41 and 42 and keeps the 4
        // until its line is complete.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            EXPECT_EQ(pending.left(end).toLong(), static_cast<long>(printedAt.size()));
            printedAt.push_back(now);
            pending.remove(0, end + 1);
        }
    }
    const Clock::time_point killedAt = Clock::now();
    // SIGKILL cannot be caught, so the child has no chance to finish its writing or close the
    // database.
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    child.waitForFinished(kPatienceMs);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    {
        // The block ends the handle and the query before removeDatabase is called, as Qt requires.
        QSqlDatabase check =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        check.setDatabaseName(location.sqlitePath);
        ASSERT_TRUE(check.open());
        QSqlQuery query(check);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("ok"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));

    const auto before = static_cast<std::size_t>(
        std::count_if(printedAt.begin(), printedAt.end(),
                      [&](Clock::time_point t) { return killedAt - t > std::chrono::seconds(1); }));
    const std::vector<double> levels = storedLevels(location);
    ASSERT_GE(levels.size(), before);
    // Without this the comparison above would also pass if no reading was old enough to count.
    EXPECT_GT(before, 0U);
    // More readings than required may be stored, but they must still run from 0 without a gap.
    EXPECT_EQ(levels, firstLevels(static_cast<int>(levels.size())));  // written in order, whole
}

}  // namespace
}  // namespace tavmeli
