/*
 * Collects the values of added rows in one flat list and writes them with prepared INSERTs. add()
 * writes as soon as a full group waits, and flush() writes the shorter rest, so flush() has to run
 * before the caller commits. The first failure stays in m_problem and makes every later write
 * return false.
 */
#include "platform/history/ReadingInserter.h"

#include <QSqlError>
#include <QStringList>

namespace tavmeli {
namespace {

// A server answers each statement over the network: a hundred rows go in one. SQLite runs in
// the program, where one prepared row at a time is the quicker.
int rowsAtOnce(SqlDialect dialect) {
    return dialect == SqlDialect::SQLite ? 1 : 100;
}

}  // namespace

ReadingInserter::ReadingInserter(QSqlDatabase& database, SqlDialect dialect)
    : m_database(database),
      m_columns(dialect == SqlDialect::SQLite ? 11 : 10),
      m_rowsAtOnce(rowsAtOnce(dialect)) {
    m_columnNames =
        QStringLiteral(
            "%1reservoir_id, taken_at, arrival_delay, level, volume, percent_full, "
            "curve_id, source, status_id, quality")
            .arg(dialect == SqlDialect::SQLite ? QStringLiteral("number, ") : QString());
    m_pending.reserve(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rowsAtOnce));
}

// Keeps one prepared statement for each group size: 250 rows on PostgreSQL need one for 100, used
// twice, and one for 50. A std::map leaves the returned reference valid when others are added.
QSqlQuery& ReadingInserter::statementFor(int rows) {
    auto found = m_statements.find(rows);
    if (found != m_statements.end()) {
        return found->second;
    }
    QStringList marks(m_columns, QStringLiteral("?"));
    const QString row =
        QStringLiteral("(") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    QStringList values(rows, row);
    QSqlQuery& statement = m_statements.emplace(rows, QSqlQuery(m_database)).first->second;
    if (!statement.prepare(QStringLiteral("INSERT INTO readings (%1) VALUES %2")
                               .arg(m_columnNames, values.join(QStringLiteral(", "))))) {
        m_problem = statement.lastError().text();
    }
    return statement;
}

bool ReadingInserter::write(int rows) {
    QSqlQuery& statement = statementFor(rows);
    if (!m_problem.isEmpty()) {
        return false;
    }
    const int count = rows * m_columns;
    for (int i = 0; i < count; ++i) {
        // The marks are numbered through all rows: with 10 columns, counting from 0, the value at
        // column 3 of row 2 is bound at 2 * 10 + 3 = 23.
        statement.bindValue(i, m_pending[static_cast<std::size_t>(i)]);
    }
    if (!statement.exec()) {
        m_problem = statement.lastError().text();
        return false;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + count);
    return true;
}

bool ReadingInserter::add(const QVariant* values) {
    m_pending.insert(m_pending.end(), values, values + m_columns);
    if (m_pending.size() <
        static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rowsAtOnce)) {
        return true;
    }
    return write(m_rowsAtOnce);
}

bool ReadingInserter::flush() {
    if (m_pending.empty()) {
        return m_problem.isEmpty();
    }
    return write(static_cast<int>(m_pending.size()) / m_columns);
}

}  // namespace tavmeli
