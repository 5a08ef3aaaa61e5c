#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

#include "platform/history/SqlDialect.h"

namespace tavmeli {

// Inserts rows of readings in the order they are added, on PostgreSQL a hundred to one INSERT:
// one statement sent to the server where a hundred would each wait for its answer.
class ReadingInserter {
  public:
    // SQLite rows begin with the reading's number; PostgreSQL draws it itself.
    ReadingInserter(QSqlDatabase& database, SqlDialect dialect);

    int columnCount() const { return m_columns; }
    // Adds one row of columnCount() values; false when writing failed (see problem()).
    bool add(const QVariant* values);
    // Writes the rows still waiting.
    bool flush();
    const QString& problem() const { return m_problem; }

  private:
    bool write(int rows);
    QSqlQuery& statementFor(int rows);

    QSqlDatabase& m_database;
    int m_columns;
    int m_rowsAtOnce;
    QString m_columnNames;
    std::vector<QVariant> m_pending;
    std::map<int, QSqlQuery> m_statements;
    QString m_problem;
};

}  // namespace tavmeli
