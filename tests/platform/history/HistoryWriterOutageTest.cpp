/*
 * Takes the store away from a running HistoryWriter and gives it back, once with a file in the
 * folder's place and once with a stopped PostgreSQL server. Readings enter through record,
 * storeFailed and storeBack mark the outage, and finish waits for the rest before the stored
 * levels are compared. Reading n has level n, so a lost, doubled or misplaced reading shows at
 * once.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "HistoryBackends.h"
#include "HistoryWriterSupport.h"
#include "platform/history/HistoryWriter.h"

namespace tavmeli {
namespace {

using testing::firstLevels;
using testing::kPatienceMs;
using testing::numbered;
using testing::storedLevels;

// Registered before main for its effect alone; GoogleTest owns the object and deletes it.
[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new testing::QtApplication);

// The store is away (its folder cannot be made: a file stands there; or the server is down),
// then back: one message, readings kept meanwhile and written once, in order.
TEST(HistoryWriterOutageTest, readingsWaitWhileTheStoreIsAwayAndAreWrittenOnceItIsBack) {
    const QTemporaryDir folder;
    const QString blocker = folder.filePath(QStringLiteral("history"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    HistoryLocation location;
    location.sqlitePath = blocker + QStringLiteral("/h.sqlite");

    HistoryWriter writer(location);
    // The spies are connected before the first reading, so no signal can slip past them.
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
    // With the file gone, the folder of the same name can be made.
    ASSERT_TRUE(QFile::remove(blocker));
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kPatienceMs);
    // A reading recorded after the return must follow the 20 that waited, which makes 21.
    writer.record(numbered(20));
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(storedLevels(location), firstLevels(21));
}

TEST(HistoryWriterOutageTest, aServerStoppedAndStartedAgainLosesNoReading) {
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
    // Waits for a first write, so that the outage hits a writer already connected to the server.
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), kPatienceMs);

    ASSERT_TRUE(server.stop());
    for (int i = 1; i < 30; ++i) {
        writer.record(numbered(i));
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kPatienceMs);
    ASSERT_TRUE(server.start()) << server.problem().toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(back.count(), 1, kPatienceMs);
    // 0 means that nothing is left unwritten.
    EXPECT_EQ(writer.finish(), 0U);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(storedLevels(location), firstLevels(30));
}

}  // namespace
}  // namespace tavmeli
