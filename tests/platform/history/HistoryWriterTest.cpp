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
#include <QTest>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>

#include "HistoryBackends.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPatienceMs = 60000;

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
[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

HistoryReading numbered(int number) {
    HistoryReading reading;
    reading.reservoir = "Ohrid";
    reading.takenAt = 1'800'000'000'000 + number * 60'000LL;
    reading.arrivedAt = reading.takenAt;
    reading.level = number;
    reading.source = ReadingSource::Gauge;
    return reading;
}

std::vector<double> storedLevels(const HistoryLocation& location) {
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

std::vector<double> firstLevels(int count) {
    std::vector<double> levels(static_cast<std::size_t>(count));
    std::iota(levels.begin(), levels.end(), 0.0);
    return levels;
}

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
            writer.record(noNumber);  // cannot be stored: holds up nothing after it
        }
    }
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(writer.waitingCount(), 0U);
    EXPECT_EQ(storedLevels(location), firstLevels(3000));
    QTRY_COMPARE_WITH_TIMEOUT(written.last().at(0).toULongLong(), 3000ULL, kPatienceMs);
}

// The store is away (its folder cannot be made: a file stands there; or the server is down),
// then back: one message, readings kept meanwhile and written once, in order.
TEST(HistoryWriterTest, readingsWaitWhileTheStoreIsAwayAndAreWrittenOnceItIsBack) {
    const QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("history"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    HistoryLocation location;
    location.sqlitePath = blocker + QStringLiteral("/h.sqlite");

    HistoryWriter writer(location);
    QSignalSpy failed(&writer, &HistoryWriter::storeFailed);
    QSignalSpy back(&writer, &HistoryWriter::storeBack);
    for (int i = 0; i < 10; ++i) {
        writer.record(numbered(i));
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kPatienceMs);
    EXPECT_NE(failed.at(0).at(0).toString().indexOf(location.sqlitePath), -1);
    for (int i = 10; i < 20; ++i) {
        writer.record(numbered(i));
    }
    QTest::qWait(2500);  // the writer tries again meanwhile, and says nothing more
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(writer.waitingCount(), 20U);
    ASSERT_TRUE(QFile::remove(blocker));
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kPatienceMs);
    writer.record(numbered(20));
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(storedLevels(location), firstLevels(21));
}

TEST(HistoryWriterTest, aServerStoppedAndStartedAgainLosesNoReading) {
    if (!testing::PostgresCluster::isInstalled()) {
        GTEST_SKIP() << "postgresql-15 is not installed";
    }
    testing::PostgresCluster server;
    ASSERT_TRUE(server.isRunning()) << server.problem().toStdString();
    const HistoryLocation location =
        *historyLocationFromText(server.createDatabase(QStringLiteral("history"))).location;
    HistoryWriter writer(location);
    QSignalSpy failed(&writer, &HistoryWriter::storeFailed);
    QSignalSpy back(&writer, &HistoryWriter::storeBack);
    QSignalSpy written(&writer, &HistoryWriter::written);
    writer.record(numbered(0));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), kPatienceMs);

    ASSERT_TRUE(server.stop());
    for (int i = 1; i < 30; ++i) {
        writer.record(numbered(i));
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kPatienceMs);
    ASSERT_TRUE(server.start()) << server.problem().toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kPatienceMs);
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(storedLevels(location), firstLevels(30));
}

TEST(HistoryWriterTest, finishWaitsForAStoreThatStaysAwayOnlyAsLongAsItIsAsked) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("history")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    HistoryLocation location;
    location.sqlitePath = folder.filePath(QStringLiteral("history/h.sqlite"));
    HistoryWriter writer(location);
    for (int i = 0; i < 7; ++i) {
        writer.record(numbered(i));
    }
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
    while (printedAt.empty() || Clock::now() - printedAt.front() < killAfter) {
        ASSERT_TRUE(child.waitForReadyRead(kPatienceMs));
        pending += child.readAllStandardOutput();
        const Clock::time_point now = Clock::now();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            EXPECT_EQ(pending.left(end).toLong(), static_cast<long>(printedAt.size()));
            printedAt.push_back(now);
            pending.remove(0, end + 1);
        }
    }
    const Clock::time_point killedAt = Clock::now();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    child.waitForFinished(kPatienceMs);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    {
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
    EXPECT_GT(before, 0U);
    EXPECT_EQ(levels, firstLevels(static_cast<int>(levels.size())));  // written in order, whole
}

}  // namespace
}  // namespace tavmeli
