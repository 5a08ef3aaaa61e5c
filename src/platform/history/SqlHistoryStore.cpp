#include "platform/history/SqlHistoryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/history/HistorySchema.h"
#include "platform/history/StoredNumber.h"

namespace tavmeli {
namespace {

QString uniqueConnectionName() {
    static std::atomic<unsigned long long> counter{0};
    return QStringLiteral("tavmeli-history-%1").arg(counter.fetch_add(1));
}

const QString kColumns = QStringLiteral(
    "number, reservoir_id, taken_at, arrival_delay, level, volume, percent_full, curve_id, "
    "source, status_id, quality");

template <typename Enum>
Enum codeToEnum(qlonglong code, Enum last) {
    return static_cast<Enum>(std::clamp<qlonglong>(code, 0, static_cast<qlonglong>(last)));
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

SqlHistoryStore::~SqlHistoryStore() {
    m_lookups.reset();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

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
    auto rollBack = [&](const QString& detail) {
        statement.finish();
        QSqlQuery(m_database).exec(QStringLiteral("ROLLBACK"));
        m_lookups->forget();  // ids added in the transaction are gone with it
        added = 0;
        return failed(cannotWrite, detail);
    };
    const bool sqlite = m_dialect == SqlDialect::SQLite;
    if (!statement.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
        return failed(cannotWrite, statement.lastError().text());
    }
    if (!sqlite &&
        !statement.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriterLock))) {
        return rollBack(statement.lastError().text());
    }
    QSqlQuery insert(m_database);
    QSqlQuery stored(m_database);
    if (!insert.prepare(QStringLiteral("INSERT INTO readings (reservoir_id, taken_at, "
                                       "arrival_delay, level, volume, percent_full, curve_id, "
                                       "source, status_id, quality) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) ||
        (skipStored &&
         !stored.prepare(QStringLiteral("SELECT level, source FROM readings "
                                        "WHERE reservoir_id = ? AND taken_at = ?")))) {
        return rollBack(insert.lastError().text() + stored.lastError().text());
    }
    std::set<std::tuple<std::string, std::int64_t, double, int>> seen;
    QString problem;
    for (const HistoryReading& reading : readings) {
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
        if (!status) {
            return rollBack(problem);
        }
        const int source = static_cast<int>(reading.source);
        if (skipStored) {
            if (!seen.emplace(reading.reservoir, reading.takenAt, reading.level, source).second) {
                continue;
            }
            stored.bindValue(0, *reservoir);
            stored.bindValue(1, qlonglong{reading.takenAt});
            if (!stored.exec()) {
                return rollBack(stored.lastError().text());
            }
            bool known = false;
            while (stored.next()) {
                known = known || (numberFromStore(stored.value(0)) == reading.level &&
                                  stored.value(1).toInt() == source);
            }
            stored.finish();
            if (known) {
                continue;
            }
        }
        insert.bindValue(0, *reservoir);
        insert.bindValue(1, qlonglong{reading.takenAt});
        insert.bindValue(2, qlonglong{reading.arrivedAt - reading.takenAt});
        insert.bindValue(3, storedNumber(reading.level, m_dialect));
        insert.bindValue(4, storedNumber(reading.volume, m_dialect));
        insert.bindValue(5, storedNumber(reading.percentFull, m_dialect));
        insert.bindValue(6, *curve);
        insert.bindValue(7, source);
        insert.bindValue(8, *status);
        insert.bindValue(9, static_cast<int>(reading.quality));
        if (!insert.exec()) {
            return rollBack(insert.lastError().text());
        }
        ++added;
    }
    insert.finish();
    if (!statement.exec(QStringLiteral("COMMIT"))) {
        return rollBack(statement.lastError().text());
    }
    return {};
}

std::vector<HistoryReading> SqlHistoryStore::readings(const HistoryQuery& query) {
    std::vector<HistoryReading> found;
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
    const auto result = visitRows(query, after, visitor, cannotRead);
    if (snapshot) {
        QSqlQuery(m_database).exec(QStringLiteral("COMMIT"));
    }
    return result;
}

HistoryStoreResult SqlHistoryStore::visitRows(
    const HistoryQuery& query, std::optional<std::int64_t> after,
    const std::function<bool(const HistoryReading&)>& visitor, const QString& cannotRead) {
    const std::map<qlonglong, std::string>& all = m_lookups->reservoirs();  // read afresh
    std::optional<qlonglong> reservoir;
    if (query.reservoir) {
        reservoir = m_lookups->knownReservoirId(*query.reservoir);
        if (!reservoir) {
            return {};
        }
    } else if (!after) {
        // One reservoir, as most stores hold: its index gives the order without a sort.
        if (all.empty()) {
            return {};
        }
        if (all.size() == 1) {
            reservoir = all.begin()->first;
        }
    }
    // Polling asks for the few newest readings: SQLite is kept to the numbers' own order then
    // (a "+" keeps a column's index out of the plan).
    const QString plain =
        after && m_dialect == SqlDialect::SQLite ? QStringLiteral("+") : QString();
    QStringList conditions;
    QVariantList values;
    if (after) {
        conditions << QStringLiteral("number > ?");
        values << qlonglong{*after};
    }
    if (reservoir) {
        conditions << plain + QStringLiteral("reservoir_id = ?");
        values << *reservoir;
    }
    if (query.from) {
        conditions << plain + QStringLiteral("taken_at >= ?");
        values << qlonglong{*query.from};
    }
    if (query.to) {
        conditions << plain + QStringLiteral("taken_at < ?");
        values << qlonglong{*query.to};
    }
    QString sql = QStringLiteral("SELECT %1 FROM readings").arg(kColumns);
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    sql += QStringLiteral(" ORDER BY taken_at, number");
    QSqlQuery rows(m_database);
    rows.setForwardOnly(true);
    if (!rows.prepare(sql)) {
        return failed(cannotRead, rows.lastError().text());
    }
    for (const QVariant& value : values) {
        rows.addBindValue(value);
    }
    if (!rows.exec()) {
        return failed(cannotRead, rows.lastError().text());
    }
    // One reading filled again row after row: its texts keep their storage, and the names are
    // set only when their ids change.
    m_lookups->setFrozen(m_dialect == SqlDialect::PostgreSQL);
    HistoryReading reading;
    qlonglong reservoirId = -1;
    qlonglong curveId = -1;
    qlonglong statusId = -1;
    while (rows.next()) {
        if (const qlonglong id = rows.value(1).toLongLong(); id != reservoirId) {
            reading.reservoir = m_lookups->reservoirName(id);
            reservoirId = id;
        }
        reading.takenAt = rows.value(2).toLongLong();
        reading.arrivedAt = reading.takenAt + rows.value(3).toLongLong();
        reading.level = numberFromStore(rows.value(4)).value_or(0.0);
        reading.volume = numberFromStore(rows.value(5));
        reading.percentFull = numberFromStore(rows.value(6));
        if (const qlonglong id = rows.value(7).toLongLong(); id != curveId) {
            const auto& curve = m_lookups->curve(id);
            reading.curveName = curve.first;
            reading.curveHash = curve.second;
            curveId = id;
        }
        reading.source = codeToEnum(rows.value(8).toLongLong(), ReadingSource::Recorder);
        if (const qlonglong id = rows.value(9).toLongLong(); id != statusId) {
            reading.deviceStatus = m_lookups->status(id);
            statusId = id;
        }
        reading.quality = codeToEnum(rows.value(10).toLongLong(), ReadingQuality::Missing);
        if (!visitor(reading)) {
            break;
        }
    }
    m_lookups->setFrozen(false);
    if (rows.lastError().isValid()) {
        return failed(cannotRead, rows.lastError().text());
    }
    return {};
}

std::vector<std::string> SqlHistoryStore::reservoirs() {
    std::vector<std::string> names;
    if (m_lookups) {
        for (const auto& [id, name] : m_lookups->reservoirs()) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::int64_t SqlHistoryStore::lastAddedNumber() {
    QSqlQuery query(m_database);
    if (m_lookups && query.exec(QStringLiteral("SELECT COALESCE(max(number), 0) FROM readings")) &&
        query.next()) {
        return query.value(0).toLongLong();
    }
    return 0;
}

int SqlHistoryStore::schemaVersion() {
    QSqlQuery query(m_database);
    if (m_lookups && query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) &&
        query.next()) {
        return query.value(0).toInt();
    }
    return 0;
}

}  // namespace tavmeli
