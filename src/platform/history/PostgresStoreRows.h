#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

struct pg_conn;
struct pg_result;

namespace tavmeli {

// The rows of a SELECT over readings, column by column, read through libpq on Qt's connection
// from a binary cursor, ten thousand rows at a time: a year of readings without parsing texts
// and without holding it whole in memory. Outside a transaction it opens one of its own.
class PostgresStoreRows {
  public:
    PostgresStoreRows(QSqlDatabase& database, const QString& sql, const QVariantList& values);
    ~PostgresStoreRows();
    PostgresStoreRows(const PostgresStoreRows&) = delete;
    PostgresStoreRows& operator=(const PostgresStoreRows&) = delete;

    const QString& problem() const { return m_problem; }
    bool next();
    qlonglong integer(int column) const;
    std::optional<double> number(int column) const;
    QString endProblem() const { return m_endProblem; }
    // No other query may run on the connection while the rows are read.
    bool isStreamed() const { return true; }

  private:
    bool command(const char* sql, QString& problem);

    pg_conn* m_connection = nullptr;
    pg_result* m_block = nullptr;
    int m_row = -1;
    bool m_ownTransaction = false;
    bool m_cursorOpen = false;
    bool m_done = false;
    QString m_problem;
    QString m_endProblem;
};

}  // namespace tavmeli
