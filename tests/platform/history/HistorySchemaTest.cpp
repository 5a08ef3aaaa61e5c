/*
 * Prepares databases by hand and checks what openHistoryStore makes of them: a version 1 schema is
 * migrated, a newer one is refused and left alone, and a path that cannot hold a store gives a
 * problem that names it. RawConnection writes the old tables and looks at the result, while the
 * fixture supplies a fresh location for each backend. The raw connection that prepares a database
 * lives in a block of its own, so it is closed before the store opens. The last test concerns
 * SQLite files only.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "HistoryBackends.h"
#include "platform/history/HistoryStore.h"

namespace tavmeli {
namespace {

using testing::Backend;

// A connection of the test's own, beside the store's, to write and look at the database.
class RawConnection {
  public:
    // Both backends take the same calls. For SQLite the database name is the file's path, and the
    // driver has no use for host, port and user.
    explicit RawConnection(const HistoryLocation& location) {
        const bool sqlite = location.kind == HistoryLocation::Kind::SQLite;
        m_database = QSqlDatabase::addDatabase(
            sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_name);
        m_database.setDatabaseName(sqlite ? location.sqlitePath : location.database);
        m_database.setHostName(location.host);
        m_database.setPort(location.port);
        m_database.setUserName(location.user);
        EXPECT_TRUE(m_database.open()) << m_database.lastError().text().toStdString();
    }
    ~RawConnection() {
        m_database.close();
        // Qt wants no handle left when a connection is removed, so the member is emptied first;
        // otherwise removeDatabase warns that the connection is still in use.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would remove the same named connection a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void run(const QString& sql) {
        QSqlQuery query(m_database);
        EXPECT_TRUE(query.exec(sql))
            << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    // Gives the first column of the first row. A query that yields no row fails the test as well,
    // since next() is then false.
    QVariant value(const QString& sql) {
        QSqlQuery query(m_database);
        EXPECT_TRUE(query.exec(sql) && query.next()) << sql.toStdString();
        return query.value(0);
    }

  private:
    // The name is fixed, so only one RawConnection may live at a time: adding a second under it
    // would replace the first.
    QString m_name = QStringLiteral("schema-test");
    QSqlDatabase m_database;
};

class HistorySchemaTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        std::string skip;
        m_location = m_backends.freshLocation(GetParam(), skip);
        if (!skip.empty()) {
            // A skip in SetUp also keeps the test's body from running, so no test works with a
            // location that was not filled.
            GTEST_SKIP() << skip;
        }
    }
    bool isSQLite() const { return GetParam() == Backend::SQLite; }

    testing::HistoryBackends m_backends;
    HistoryLocation m_location;
};

TEST_P(HistorySchemaTest, aStoreOfTheFirstVersionIsMigratedWithEveryReadingKept) {
    {
        RawConnection v1(m_location);
        // Both kinds of key number themselves. The insert below leaves the number out, and its
        // rows get 1 to 4 in the order they are written.
        const QString number = isSQLite() ? QStringLiteral("number INTEGER PRIMARY KEY")
                                          : QStringLiteral("number BIGSERIAL PRIMARY KEY");
        // PostgreSQL's REAL has only four bytes and would lose digits of 0.30000000000000004;
        // SQLite's has eight.
        const QString real =
            isSQLite() ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
        v1.run(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
        v1.run(QStringLiteral("INSERT INTO schema_version VALUES (1)"));
        // This table has no column for quality. The marker %2 stands three times and one arg()
        // call fills them all.
        v1.run(QStringLiteral("CREATE TABLE readings (%1, reservoir TEXT NOT NULL, taken_at BIGINT "
                              "NOT NULL, arrived_at BIGINT NOT NULL, level %2 NOT NULL, volume %2, "
                              "percent_full %2, curve_name TEXT NOT NULL, curve_hash TEXT NOT "
                              "NULL, source TEXT NOT NULL, device_status TEXT NOT NULL)")
                   .arg(number, real));
        // The rows are out of time order, two share reservoir and time, one has NULLs, and the
        // four sources all occur, so each of these has to survive the migration.
        v1.run(QStringLiteral(
            "INSERT INTO readings (reservoir, taken_at, arrived_at, level, volume, percent_full, "
            "curve_name, curve_hash, source, device_status) VALUES "
            "('Ohrid', 2000, 2500, 101.25, 5000.125, 50.0, 'o.acv', 'ab', 'gauge', 'OK'), "
            "('Ohrid', 1000, 1000, 0.30000000000000004, NULL, NULL, 'o.acv', 'ab', 'typed', ''), "
            "('Prespa', 1000, 1200, 7.5, 70.5, 12.5, 'p.acv', 'cd', 'recorder', 'E2'), "
            "('Ohrid', 2000, 2100, 101.5, 5100.0, 51.0, 'o2.acv', 'ef', 'imported', 'OK')"));
    }
    // Opening is what migrates; no separate call is needed.
    HistoryStoreOpening opening = openHistoryStore(m_location);
    ASSERT_TRUE(opening.store) << opening.problem.toStdString();
    HistoryStore& store = *opening.store;
    EXPECT_EQ(store.schemaVersion(), 2);

    // Quality is Good throughout, as that is what readings without a stored quality are expected
    // to get.
    auto made = [](const char* reservoir, UtcMilliseconds taken, UtcMilliseconds arrived,
                   double level, std::optional<double> volume, std::optional<double> percent,
                   const char* curve, const char* hash, ReadingSource source, const char* status) {
        return HistoryReading{reservoir,
                              taken,
                              arrived,
                              level,
                              volume,
                              percent,
                              curve,
                              hash,
                              source,
                              status,
                              ReadingQuality::Good};
    };
    // Of the two readings taken at 2000, the one with arrival 2500 comes first, because it has
    // number 1 and the other number 4. Equal times go by number, not by the arrival time.
    const std::vector<HistoryReading> expected{
        made("Ohrid", 1000, 1000, 0.30000000000000004, {}, {}, "o.acv", "ab", ReadingSource::Typed,
             ""),
        made("Ohrid", 2000, 2500, 101.25, 5000.125, 50.0, "o.acv", "ab", ReadingSource::Gauge,
             "OK"),
        made("Ohrid", 2000, 2100, 101.5, 5100.0, 51.0, "o2.acv", "ef", ReadingSource::Imported,
             "OK"),
    };
    EXPECT_EQ(store.readings({"Ohrid", {}, {}}), expected);
    EXPECT_EQ(store.readings({"Prespa", {}, {}}).at(0).deviceStatus, "E2");
    // The four rows keep numbers 1 to 4, so a number remembered from before the migration still
    // means the same reading.
    EXPECT_EQ(store.lastAddedNumber(), 4);
    // A PostgreSQL sequence does not move on when rows are inserted with given numbers, so a first
    // append after the migration is where a clash would show.
    ASSERT_TRUE(store
                    .append({{made("Ohrid", 3000, 3000, 1.0, {}, {}, "o.acv", "ab",
                                   ReadingSource::Typed, "")}})
                    .ok);
    EXPECT_EQ(store.lastAddedNumber(), 5);  // numbering goes on after the kept numbers
    EXPECT_EQ(openHistoryStore(m_location).store->schemaVersion(), 2);  // opened again as it is
}

TEST_P(HistorySchemaTest, aStoreOfANewerVersionIsRefusedAndLeftAsItIs) {
    {
        RawConnection newer(m_location);
        newer.run(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
        // One above the version 2 that the store writes.
        newer.run(QStringLiteral("INSERT INTO schema_version VALUES (3)"));
        // No reading could be stored in this shape, so the count at the end also shows that the
        // table was not replaced by a usable one filled with something.
        newer.run(QStringLiteral("CREATE TABLE readings (whatever TEXT)"));
    }
    const HistoryStoreOpening opening = openHistoryStore(m_location);
    EXPECT_FALSE(opening.store);
    // The message has to give the version that was found.
    EXPECT_NE(opening.problem.indexOf(QStringLiteral("version 3, newer")), -1)
        << opening.problem.toStdString();
    // The connection's name is free again because the block above has ended. It reads the database
    // itself, whatever the refused opening reported.
    RawConnection after(m_location);
    EXPECT_EQ(after.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 3);
    EXPECT_EQ(after.value(QStringLiteral("SELECT count(*) FROM readings")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, HistorySchemaTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         testing::backendName);

TEST(HistorySqliteFileTest, aFileThatCannotHoldTheStoreGivesAProblemNamingIt) {
    const QTemporaryDir folder;
    const QString garbage = folder.filePath(QStringLiteral("garbage.sqlite"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes lack SQLite's file header. SQLite looks at the header only when the database is
    // first used, so merely opening the connection would not notice.
    file.write(QByteArray(8192, 'x'));
    file.close();
    const QString aFolder = folder.filePath(QStringLiteral("folder.sqlite"));
    ASSERT_TRUE(QDir().mkpath(aFolder));
    // The parent of this path is a file, so the folder for the store cannot be made.
    const QString underAFile = garbage + QStringLiteral("/history.sqlite");
    std::vector<QString> paths{garbage, aFolder, underAFile};
    const QString readOnly = folder.filePath(QStringLiteral("read-only"));
    if (geteuid() != 0) {  // root writes whatever the permissions say
        ASSERT_TRUE(QDir().mkpath(readOnly));
        HistoryLocation made;
        made.sqlitePath = readOnly + "/h.sqlite";
        // A whole store is made first, so that permissions are the only thing wrong with it. The
        // store is closed again at the end of this statement.
        ASSERT_TRUE(openHistoryStore(made).store);
        QFile::setPermissions(readOnly + "/h.sqlite", QFile::ReadOwner);
        // The folder loses its write permission too, since SQLite puts its journal files beside
        // the database.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        paths.push_back(readOnly + "/h.sqlite");
    }
    for (const QString& path : paths) {
        HistoryLocation location;
        location.sqlitePath = path;
        HistoryStoreOpening opening = openHistoryStore(location);
        QString problem = opening.problem;
        if (opening.store) {  // opened for reading only: writing says why not
            problem = opening.store->append({{HistoryReading{}}}).problem;
        }
        // Whether opening or writing failed, the message must name the path.
        EXPECT_NE(problem.indexOf(path), -1) << problem.toStdString();
    }
    // Gives the folder its write permission back, or the temporary folder could not delete the
    // file in it. For root the folder was never made and the call changes nothing.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace tavmeli
