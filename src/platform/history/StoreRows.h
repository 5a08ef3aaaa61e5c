#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/history/StoredNumber.h"

struct sqlite3_stmt;

namespace tavmeli {

// The rows of a SELECT over readings, column by column, as the store reads them. Two kinds share
// this shape: Qt SQL's for any database, and SQLite's own interface on the same connection,
// which reads a year of readings many times faster than through QVariant.
class QtStoreRows {
  public:
    QtStoreRows(QSqlDatabase& database, const QString& sql, const QVariantList& values);
    const QString& problem() const { return m_problem; }
    bool next() { return m_query.next(); }
    qlonglong integer(int column) const { return m_query.value(column).toLongLong(); }
    std::optional<double> number(int column) const {
        return numberFromStore(m_query.value(column));
    }
    // The error that ended the rows early, if one did.
    QString endProblem() const;
    // Whether the rows are read one at a time from the server (PostgreSQL): then no other query
    // may run on the connection until they are done.
    bool isStreamed() const { return m_streamed; }

  private:
    QSqlQuery m_query;
    QString m_problem;
    bool m_streamed = false;
};

class SqliteStoreRows {
  public:
    // Rows of the connection's own SQLite database; problem() is set when it is none.
    SqliteStoreRows(QSqlDatabase& database, const QString& sql, const QVariantList& values);
    ~SqliteStoreRows();
    SqliteStoreRows(const SqliteStoreRows&) = delete;
    SqliteStoreRows& operator=(const SqliteStoreRows&) = delete;

    const QString& problem() const { return m_problem; }
    bool next();
    qlonglong integer(int column) const;
    std::optional<double> number(int column) const;
    QString endProblem() const { return m_endProblem; }
    bool isStreamed() const { return false; }

  private:
    sqlite3_stmt* m_statement = nullptr;
    QString m_problem;
    QString m_endProblem;
};

}  // namespace tavmeli
