#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "platform/history/HistoryLookups.h"
#include "platform/history/HistoryStore.h"
#include "platform/history/SqlDialect.h"

namespace tavmeli {

class StoredReadingKeys;

struct ReadingSelect;

// The history store on Qt SQL, SQLite (QSQLITE) or PostgreSQL (QPSQL), over a connection of its
// own that is closed and removed with the object.
class SqlHistoryStore final : public HistoryStore {
  public:
    // Opens the connection and prepares the schema; problem() says why when it could not.
    explicit SqlHistoryStore(const HistoryLocation& location);
    ~SqlHistoryStore() override;
    SqlHistoryStore(const SqlHistoryStore&) = delete;
    SqlHistoryStore& operator=(const SqlHistoryStore&) = delete;

    const QString& problem() const { return m_problem; }

    HistoryStoreResult append(std::span<const HistoryReading> readings) override;
    HistoryStoreResult appendNew(std::span<const HistoryReading> readings,
                                 std::size_t& added) override;
    std::vector<HistoryReading> readings(const HistoryQuery& query) override;
    HistoryStoreResult visitReadings(
        const HistoryQuery& query,
        const std::function<bool(const HistoryReading&)>& visit) override;
    HistorySeries readingSeries(const HistoryQuery& query) override;
    std::vector<std::string> reservoirs() override;
    std::int64_t lastAddedNumber() override;
    std::vector<HistoryReading> readingsAddedAfter(std::int64_t number,
                                                   const HistoryQuery& query) override;
    int schemaVersion() override;

  private:
    void open(const HistoryLocation& location);
    // The keys of the stored readings the batch's reservoirs and times could repeat.
    bool loadStoredKeys(std::span<const HistoryReading> readings, StoredReadingKeys& stored,
                        QString& problem);
    HistoryStoreResult write(std::span<const HistoryReading> readings, bool skipStored,
                             std::size_t& added);
    HistoryStoreResult visit(const HistoryQuery& query, std::optional<std::int64_t> after,
                             const std::function<bool(const HistoryReading&)>& visitor);
    HistoryStoreResult visitRows(const HistoryQuery& query, std::optional<std::int64_t> after,
                                 const std::function<bool(const HistoryReading&)>& visitor,
                                 const QString& cannotRead);
    std::int64_t count(const ReadingSelect& select);
    HistoryStoreResult failed(const QString& what, const QString& detail) const;

    QString m_connectionName;
    QSqlDatabase m_database;
    SqlDialect m_dialect = SqlDialect::SQLite;
    QString m_displayName;
    QString m_problem;
    std::unique_ptr<HistoryLookups> m_lookups;
};

}  // namespace tavmeli
