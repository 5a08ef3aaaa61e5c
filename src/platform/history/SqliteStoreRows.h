#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/history/StoredNumber.h"

struct sqlite3_stmt;

namespace tavmeli {

// The rows of a SELECT over readings, column by column, read through SQLite's own interface on
// Qt's connection: a year of readings many times faster than through QVariant.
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
