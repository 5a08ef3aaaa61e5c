/*
 * Keeps reservoir readings in SQLite or PostgreSQL and reads them back by time. open() sets up the
 * connection, then the schema, and creates m_lookups last, so the other methods take a null
 * m_lookups to mean that the store is unusable. Writing goes through one transaction in write(),
 * which turns names into ids, drops repeats if asked and hands the rows to a ReadingInserter.
 * Reading builds a ReadingSelect and passes its rows to a visitor, or into plain columns for a
 * series.
 */
#include "platform/history/SqlHistoryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/history/HistorySchema.h"
#include "platform/history/PostgresStoreRows.h"
#include "platform/history/ReadingInserter.h"
#include "platform/history/ReadingSelect.h"
#include "platform/history/SqliteStoreRows.h"
#include "platform/history/StoredNumber.h"
#include "platform/history/StoredReadingKeys.h"

namespace tavmeli {
namespace {

// Qt keeps connections in one table by name, and adding a name twice replaces the first
// connection. The counter gives each store its own, from tavmeli-history-0 on.
QString uniqueConnectionName() {
    static std::atomic<unsigned long long> counter{0};
    return QStringLiteral("tavmeli-history-%1").arg(counter.fetch_add(1));
}

// Several programs may write one history (the window and a recorder): PostgreSQL hands them
// this lock in turn, so the numbers of the readings are committed in the order they grow, as
// SQLite's single writer does by itself. A window that polls for numbers after the last it saw
// then misses none.
constexpr int kWriterLock = 7362;

}  // namespace

SqlHistoryStore::SqlHistoryStore(const HistoryLocation& location)
    : m_connectionName(uniqueConnectionName()), m_displayName(location.displayName()) {
    open(location);
}

// The order matters: the lookups are built on the connection, and removeDatabase() warns of a
// connection still in use as long as m_database refers to it, hence the empty QSqlDatabase
// assigned before.
SqlHistoryStore::~SqlHistoryStore() {
    m_lookups.reset();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Callers pass a sentence that ends in its preposition, such as "The readings cannot be read
// from"; the store's name, a colon and the reason complete it.
HistoryStoreResult SqlHistoryStore::failed(const QString& what, const QString& detail) const {
    return {false, QStringLiteral("%1 %2: %3").arg(what, m_displayName, detail.trimmed())};
}

void SqlHistoryStore::open(const HistoryLocation& location) {
    const bool sqlite = location.kind == HistoryLocation::Kind::SQLite;
    m_dialect = sqlite ? SqlDialect::SQLite : SqlDialect::PostgreSQL;
    m_database = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_connectionName);
    if (!m_database.isValid()) {
        m_problem = QStringLiteral(
                        "The history database %1 cannot be opened: Qt's %2 driver is "
                        "not installed.")
                        .arg(m_displayName, m_database.driverName());
        return;
    }
    if (sqlite) {
        QDir().mkpath(QFileInfo(location.sqlitePath).absolutePath());
        m_database.setDatabaseName(location.sqlitePath);
        // Another program (the recorder) may hold the write lock for a moment.
        m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        m_database.setHostName(location.host);
        m_database.setPort(location.port);
        m_database.setUserName(location.user);
        m_database.setDatabaseName(location.database);
        // No password here: libpq reads ~/.pgpass or PGPASSWORD.
        m_database.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    const QString cannotOpen = QStringLiteral("The history database %1 cannot be opened: %2");
    if (!m_database.open()) {
        m_problem = cannotOpen.arg(m_displayName, m_database.lastError().text().trimmed());
        return;
    }
    if (sqlite) {
        QSqlQuery pragma(m_database);
        // WAL: a window reads while a recorder writes; with synchronous=NORMAL a crash of the
        // program loses nothing committed and a power cut at most the last transactions, never
        // the database's integrity.
        const bool wal =
            pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && pragma.next() &&
            pragma.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0;
        if (!wal || !pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
            const QString detail = pragma.lastError().isValid()
                                       ? pragma.lastError().text()
                                       : QStringLiteral("the file cannot be shared for writing");
            m_problem = cannotOpen.arg(m_displayName, detail.trimmed());
            return;
        }
    }
    if (const QString problem = prepareHistorySchema(m_database, m_dialect); !problem.isEmpty()) {
        m_problem = cannotOpen.arg(m_displayName, problem.trimmed());
        return;
    }
    m_lookups = std::make_unique<HistoryLookups>(m_database);
}

HistoryStoreResult SqlHistoryStore::append(std::span<const HistoryReading> readings) {
    std::size_t added = 0;
    return write(readings, false, added);
}

HistoryStoreResult SqlHistoryStore::appendNew(std::span<const HistoryReading> readings,
                                              std::size_t& added) {
    return write(readings, true, added);
}

bool SqlHistoryStore::loadStoredKeys(std::span<const HistoryReading> readings,
                                     StoredReadingKeys& stored, QString& problem) {
    // Stretches broken at a day without readings: an import of a year asks once, a few readings
    // years apart ask once each.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    // Grouped by reservoir, so that each is searched only over its own times. This runs inside the
    // transaction of write(), since asking for an id may add the reservoir.
    std::map<qlonglong, std::vector<std::int64_t>> timesOf;
    for (const HistoryReading& reading : readings) {
        const auto reservoir = m_lookups->reservoirId(reading.reservoir, problem);
        if (!reservoir) {
            return false;
        }
        timesOf[*reservoir].push_back(reading.takenAt);
    }
    for (auto& [reservoir, times] : timesOf) {
        for (const auto& [from, to] : timeStretches(std::move(times), kDay)) {
            if (!stored.load(m_database, reservoir, from, to, problem)) {
                return false;
            }
        }
    }
    return true;
}

// Either the whole batch is committed or none of it, apart from the repeats left out when
// skipStored is set. The order is fixed: lock, last number, stored keys, rows, flush, commit.
// Reading the number or the keys before the lock would let another writer change them in between.
HistoryStoreResult SqlHistoryStore::write(std::span<const HistoryReading> readings, bool skipStored,
                                          std::size_t& added) {
    added = 0;
    const QString cannotWrite = QStringLiteral("The readings cannot be written to");
    if (!m_lookups) {
        return failed(cannotWrite, m_problem);
    }
    if (readings.empty()) {
        return {};
    }
    QSqlQuery statement(m_database);
    // Callers take the error text before this runs, as the ROLLBACK is a query of its own.
    // Resetting added keeps it true to the database, where nothing of the batch remains.
    auto rollBack = [&](const QString& detail) {
        statement.finish();
        QSqlQuery(m_database).exec(QStringLiteral("ROLLBACK"));
        m_lookups->forget();  // ids added in the transaction are gone with it
        added = 0;
        return failed(cannotWrite, detail);
    };
    const bool sqlite = m_dialect == SqlDialect::SQLite;
    // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take it only at the
    // first write, after the last number had been read. If this fails there is no transaction to
    // roll back.
    if (!statement.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        return failed(cannotWrite, statement.lastError().text());
    }
    // Waits until another writer's transaction ends; PostgreSQL frees the lock by itself at COMMIT
    // or ROLLBACK.
    if (!sqlite &&
        !statement.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriterLock))) {
        return rollBack(statement.lastError().text());
    }
    // SQLite's table of readings is kept by time: the numbers are given here, under the write
    // lock, following the last; PostgreSQL draws them itself.
    qlonglong lastNumber = 0;
    if (sqlite) {
        // COALESCE turns the null of an empty table into 0, so the first reading gets number 1.
        if (!statement.exec(QStringLiteral("SELECT COALESCE(max(number), 0) FROM readings")) ||
            !statement.next()) {
            return rollBack(statement.lastError().text());
        }
        lastNumber = statement.value(0).toLongLong();
        statement.finish();
    }
    ReadingInserter insert(m_database, m_dialect);
    const int first = sqlite ? 1 : 0;  // the index of the first bound value after the number
    // Finds repeats within the batch, which the stored keys cannot show. Volume, quality and
    // status do not count: of two readings that differ only in these, the first is kept.
    std::set<std::tuple<std::string, std::int64_t, double, int>> seen;
    QString problem;
    StoredReadingKeys stored;
    if (skipStored && !loadStoredKeys(readings, stored, problem)) {
        return rollBack(problem);
    }
    for (const HistoryReading& reading : readings) {
        // One such level undoes the whole batch. A NaN would also break the ordering of seen.
        if (!std::isfinite(reading.level)) {
            return rollBack(QStringLiteral("a reading of %1 has a level that is no number")
                                .arg(QString::fromStdString(reading.reservoir)));
        }
        const auto reservoir = m_lookups->reservoirId(reading.reservoir, problem);
        const auto curve = reservoir
                               ? m_lookups->curveId(reading.curveName, reading.curveHash, problem)
                               : std::nullopt;
        const auto status =
            curve ? m_lookups->statusId(reading.deviceStatus, problem) : std::nullopt;
        // Each lookup runs only if the one before it succeeded, so problem holds the first failure
        // and this one test covers all three ids.
        if (!status) {
            return rollBack(problem);
        }
        const int source = static_cast<int>(reading.source);
        if (skipStored) {
            if (!seen.emplace(reading.reservoir, reading.takenAt, reading.level, source).second) {
                continue;
            }
            if (stored.contains(*reservoir, reading.takenAt, reading.level, source)) {
                continue;
            }
        }
        std::array<QVariant, 11> row;
        if (sqlite) {
            // Counted up only after the repeats are skipped, so they leave no gaps: after 41, the
            // next row kept gets 42.
            row[0] = ++lastNumber;
        }
        // The order has to follow the column names in ReadingInserter. On PostgreSQL first is 0
        // and the eleventh place stays unused.
        row[first] = *reservoir;
        row[first + 1] = qlonglong{reading.takenAt};
        // Kept as a delay: taken at 1000 and arrived at 1250 gives 250, which visitReadingRows()
        // adds back.
        row[first + 2] = qlonglong{reading.arrivedAt - reading.takenAt};
        row[first + 3] = storedNumber(reading.level, m_dialect);
        row[first + 4] = storedNumber(reading.volume, m_dialect);
        row[first + 5] = storedNumber(reading.percentFull, m_dialect);
        row[first + 6] = *curve;
        row[first + 7] = source;
        row[first + 8] = *status;
        row[first + 9] = static_cast<int>(reading.quality);
        if (!insert.add(row.data())) {
            return rollBack(insert.problem());
        }
        ++added;
    }
    // Up to 99 rows may still wait on PostgreSQL, already counted in added; they must go out
    // before COMMIT.
    if (!insert.flush()) {
        return rollBack(insert.problem());
    }
    if (!statement.exec(QStringLiteral("COMMIT"))) {
        return rollBack(statement.lastError().text());
    }
    return {};
}

std::vector<HistoryReading> SqlHistoryStore::readings(const HistoryQuery& query) {
    std::vector<HistoryReading> found;
    // A year of readings is large: counted first, it is held without moving it as it grows.
    if (m_lookups) {
        // Only a hint: it is counted outside the snapshot of visit() and is 0 when counting fails.
        // The vector still grows if more rows come.
        found.reserve(static_cast<std::size_t>(
            count(readingSelect(query, std::nullopt, *m_lookups, m_dialect))));
    }
    visit(query, std::nullopt, [&](const HistoryReading& reading) {
        found.push_back(reading);
        return true;
    });
    return found;
}

HistoryStoreResult SqlHistoryStore::visitReadings(
    const HistoryQuery& query, const std::function<bool(const HistoryReading&)>& visitor) {
    return visit(query, std::nullopt, visitor);
}

// The list is ordered by time taken, so its last reading need not be the one added last.
std::vector<HistoryReading> SqlHistoryStore::readingsAddedAfter(std::int64_t number,
                                                                const HistoryQuery& query) {
    std::vector<HistoryReading> found;
    visit(query, number, [&](const HistoryReading& reading) {
        found.push_back(reading);
        return true;
    });
    return found;
}

HistoryStoreResult SqlHistoryStore::visit(
    const HistoryQuery& query, std::optional<std::int64_t> after,
    const std::function<bool(const HistoryReading&)>& visitor) {
    const QString cannotRead = QStringLiteral("The readings cannot be read from");
    if (!m_lookups) {
        return failed(cannotRead, m_problem);
    }
    // On PostgreSQL the names and the readings are read in one snapshot, so that every id the
    // readings hold is among the names read before them.
    const bool snapshot = m_dialect == SqlDialect::PostgreSQL;
    if (snapshot && !QSqlQuery(m_database)
                         .exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"))) {
        return failed(cannotRead, m_database.lastError().text());
    }
    // visitRows() destroys its cursor before it returns, so the COMMIT below finds none open.
    // PostgresStoreRows sees this transaction and begins none of its own.
    auto result = visitRows(query, after, visitor, cannotRead);
    if (snapshot) {
        QSqlQuery(m_database).exec(QStringLiteral("COMMIT"));
    }
    return result;
}

HistoryStoreResult SqlHistoryStore::visitRows(
    const HistoryQuery& query, std::optional<std::int64_t> after,
    const std::function<bool(const HistoryReading&)>& visitor, const QString& cannotRead) {
    const ReadingSelect select = readingSelect(query, after, *m_lookups, m_dialect);
    if (select.nothing) {
        return {};
    }
    auto visitAll = [&](auto& rows) -> HistoryStoreResult {
        if (!rows.problem().isEmpty()) {
            return failed(cannotRead, rows.problem());
        }
        // Streamed rows allow no other query on the connection, so the lookups are frozen for the
        // loop and released right after it.
        m_lookups->setFrozen(rows.isStreamed());
        visitReadingRows(rows, *m_lookups, visitor);
        m_lookups->setFrozen(false);
        // next() returns false at the end and after an error alike; this text tells them apart.
        // The visitor may have taken rows by then.
        if (const QString problem = rows.endProblem(); !problem.isEmpty()) {
            return failed(cannotRead, problem);
        }
        return {};
    };
    if (m_dialect == SqlDialect::SQLite) {
        SqliteStoreRows rows(m_database, select.sql, select.values);
        return visitAll(rows);
    }
    PostgresStoreRows rows(m_database, select.sql, select.values);
    return visitAll(rows);
}

std::int64_t SqlHistoryStore::count(const ReadingSelect& select) {
    QSqlQuery count(m_database);
    count.prepare(select.countSql);
    for (const QVariant& value : select.values) {
        count.addBindValue(value);
    }
    if (!select.nothing && count.exec() && count.next()) {
        return count.value(0).toLongLong();
    }
    return 0;
}

// The four columns grow in step, so one index means the same reading in each. A missing volume
// becomes NaN to keep them equally long. No transaction is opened here, so on PostgreSQL the rows
// object begins its own.
HistorySeries SqlHistoryStore::readingSeries(const HistoryQuery& query) {
    HistorySeries series;
    if (!m_lookups) {
        return series;
    }
    const ReadingSelect select = readingSelect(query, std::nullopt, *m_lookups, m_dialect);
    auto readAll = [&](auto& rows) {
        while (rows.problem().isEmpty() && rows.next()) {
            series.takenAt.push_back(rows.integer(0));
            series.level.push_back(rows.number(1).value_or(0.0));
            series.volume.push_back(rows.number(2).value_or(std::nan("")));
            // A stored value above Missing becomes Missing and a negative one becomes 0, so the
            // cast stays within the enumeration's ends.
            series.quality.push_back(static_cast<ReadingQuality>(std::clamp<qlonglong>(
                rows.integer(3), 0, static_cast<int>(ReadingQuality::Missing))));
        }
    };
    if (select.nothing) {
        return series;
    }
    if (m_dialect == SqlDialect::SQLite) {
        SqliteStoreRows rows(m_database, select.seriesSql, select.values);
        readAll(rows);
    } else {
        PostgresStoreRows rows(m_database, select.seriesSql, select.values);
        readAll(rows);
    }
    return series;
}

std::vector<std::string> SqlHistoryStore::reservoirs() {
    std::vector<std::string> names;
    if (m_lookups) {
        for (const auto& [id, name] : m_lookups->reservoirs()) {
            names.push_back(name);
        }
    }
    // The lookups are ordered by id; callers get the names in byte order.
    std::sort(names.begin(), names.end());
    return names;
}

std::int64_t SqlHistoryStore::lastAddedNumber() {
    QSqlQuery query(m_database);
    // An empty table gives 0, and so does a store that did not open or a query that failed.
    if (m_lookups && query.exec(QStringLiteral("SELECT COALESCE(max(number), 0) FROM readings")) &&
        query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

int SqlHistoryStore::schemaVersion() {
    QSqlQuery query(m_database);
    // max() over no rows is null, which toInt() makes 0.
    if (m_lookups && query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) &&
        query.next()) {
        return query.value(0).toInt();
    }
    return 0;
}

}  // namespace tavmeli
