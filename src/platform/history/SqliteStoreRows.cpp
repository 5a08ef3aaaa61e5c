/*
 * Runs a prepared statement directly on the sqlite3 connection that Qt holds and steps through its
 * rows. A constructor that fails leaves its reason in problem(), and next() then yields nothing.
 * The column readers look at the row the last next() stopped on, so they may be called only after
 * it returned true.
 */
#include "platform/history/SqliteStoreRows.h"

#include <sqlite3.h>

#include <QSqlDriver>
#include <cstring>

namespace tavmeli {

SqliteStoreRows::SqliteStoreRows(QSqlDatabase& database, const QString& sql,
                                 const QVariantList& values) {
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) {
        m_problem = QStringLiteral("the connection is no SQLite database");
        return;
    }
    // The variant stores the pointer itself, so constData() is the address of a sqlite3* and is
    // dereferenced once.
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection, text.constData(), static_cast<int>(text.size()),
                           &m_statement, nullptr) != SQLITE_OK) {
        m_problem = QString::fromUtf8(sqlite3_errmsg(connection));
        return;
    }
    // SQLite counts parameters from 1 but result columns from 0.
    int index = 1;
    for (const QVariant& value : values) {
        sqlite3_bind_int64(m_statement, index++, value.toLongLong());
    }
}

SqliteStoreRows::~SqliteStoreRows() {
    sqlite3_finalize(m_statement);
}

bool SqliteStoreRows::next() {
    if (m_statement == nullptr) {
        return false;
    }
    const int step = sqlite3_step(m_statement);
    if (step == SQLITE_ROW) {
        return true;
    }
    // An error ends the rows with false just as the last row does; endProblem() tells the two
    // apart.
    if (step != SQLITE_DONE) {
        m_endProblem = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    }
    return false;
}

qlonglong SqliteStoreRows::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::optional<double> SqliteStoreRows::number(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_NULL:
            return std::nullopt;
        // An integer cell counts thousandths: 12345 reads as 12.345.
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(m_statement, column)) /
                   kStoredNumberScale;
        default:
            return sqlite3_column_double(m_statement, column);
    }
}

}  // namespace tavmeli
