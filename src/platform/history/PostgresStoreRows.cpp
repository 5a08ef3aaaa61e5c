/*
 * Reads the rows of a SELECT from PostgreSQL in binary blocks, on the connection Qt opened but
 * past Qt's own query class. The constructor finds libpq's handle, makes sure a transaction is
 * open and declares a cursor; next() steps through the held block and fetches another when it runs
 * out. integer() and number() decode the current row, so they may be called only after next()
 * returned true. The destructor closes the cursor before it ends a transaction opened here.
 */
#include "platform/history/PostgresStoreRows.h"

#include <libpq-fe.h>

#include <QSqlDriver>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tavmeli {
namespace {

// The types of the columns as PostgreSQL numbers them (pg_type.oid).
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kFloat8 = 701;

// A binary value as PostgreSQL sends it: the most significant byte first.
template <typename Value>
Value fromNetworkOrder(const char* bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Value); ++i) {
        // The unsigned char cast keeps a byte such as 0xFE from spreading its sign over the higher
        // bits. For an int16_t the bytes FF FE give 65534, which the last cast turns into -2.
        value = (value << 8U) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<Value>(value);
}

// "?" marks as libpq's "$1", "$2"…; the readings' SQL holds no "?" in a text.
QByteArray numberedMarks(const QString& sql) {
    // "number > ? AND taken_at < ?" becomes "number > $1 AND taken_at < $2": the marks take the
    // values by position.
    QString numbered;
    int mark = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?')) {
            numbered += QStringLiteral("$%1").arg(++mark);
        } else {
            numbered += c;
        }
    }
    return numbered.toUtf8();
}

constexpr int kRowsAtOnce = 10000;

}  // namespace

PostgresStoreRows::PostgresStoreRows(QSqlDatabase& database, const QString& sql,
                                     const QVariantList& values) {
    const QVariant handle = database.driver()->handle();
    // Qt names the handle's type by libpq's struct.
    const bool postgres = handle.isValid() && (std::strcmp(handle.typeName(), "PGconn*") == 0 ||
                                               std::strcmp(handle.typeName(), "pg_conn*") == 0);
    if (!postgres) {
        m_problem = QStringLiteral("the connection is no PostgreSQL database");
        return;
    }
    m_connection = *static_cast<PGconn* const*>(handle.constData());
    // The cursor lives only inside a transaction. One already open is used and left open;
    // otherwise one is begun here, and m_ownTransaction makes the destructor end it.
    if (PQtransactionStatus(m_connection) == PQTRANS_IDLE) {
        if (!command("BEGIN READ ONLY", m_problem)) {
            return;
        }
        m_ownTransaction = true;
    }
    std::vector<QByteArray> texts;
    std::vector<const char*> parameters;
    texts.reserve(static_cast<std::size_t>(values.size()));
    parameters.reserve(static_cast<std::size_t>(values.size()));
    for (const QVariant& value : values) {
        // All values travel as decimal text, so only whole numbers may be bound. texts has to
        // outlive the call below, because parameters merely points into it.
        texts.push_back(QByteArray::number(value.toLongLong()));
    }
    for (const QByteArray& text : texts) {
        parameters.push_back(text.constData());
    }
    const QByteArray declare =
        "DECLARE tavmeli_readings BINARY NO SCROLL CURSOR FOR " + numberedMarks(sql);
    PGresult* result =
        PQexecParams(m_connection, declare.constData(), static_cast<int>(parameters.size()),
                     nullptr, parameters.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_COMMAND_OK) {
        m_problem = QString::fromUtf8(PQerrorMessage(m_connection));
    } else {
        m_cursorOpen = true;
    }
    PQclear(result);
}

PostgresStoreRows::~PostgresStoreRows() {
    PQclear(m_block);
    QString ignored;
    if (m_cursorOpen) {
        command("CLOSE tavmeli_readings", ignored);
    }
    // After a failed fetch the transaction is aborted: CLOSE is refused, yet COMMIT still ends it,
    // as a rollback.
    if (m_ownTransaction) {
        command("COMMIT", ignored);
    }
}

bool PostgresStoreRows::command(const char* sql, QString& problem) {
    PGresult* result = PQexec(m_connection, sql);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) {
        problem = QString::fromUtf8(PQerrorMessage(m_connection));
    }
    PQclear(result);
    return ok;
}

bool PostgresStoreRows::next() {
    if (!m_cursorOpen || m_done) {
        return false;
    }
    if (m_block != nullptr && m_row + 1 < PQntuples(m_block)) {
        ++m_row;
        return true;
    }
    PQclear(m_block);
    static const QByteArray fetch =
        "FETCH FORWARD " + QByteArray::number(kRowsAtOnce) + " FROM tavmeli_readings";
    m_block = PQexec(m_connection, fetch.constData());
    m_row = 0;
    if (PQresultStatus(m_block) != PGRES_TUPLES_OK) {
        m_endProblem = QString::fromUtf8(PQerrorMessage(m_connection));
        m_done = true;
        return false;
    }
    // A short block does not end the reading, only an empty one does: 25000 rows take fetches of
    // 10000, 10000, 5000 and 0.
    m_done = PQntuples(m_block) == 0;
    return !m_done;
}

qlonglong PostgresStoreRows::integer(int column) const {
    const char* bytes = PQgetvalue(m_block, m_row, column);
    switch (PQftype(m_block, column)) {
        case kInt2:
            return fromNetworkOrder<std::int16_t>(bytes);
        case kInt4:
            return fromNetworkOrder<std::int32_t>(bytes);
        // Any other type is read as eight bytes, so the column has to be an int8 here.
        default:
            return fromNetworkOrder<std::int64_t>(bytes);
    }
}

std::optional<double> PostgresStoreRows::number(int column) const {
    if (PQgetisnull(m_block, m_row, column) != 0 || PQftype(m_block, column) != kFloat8) {
        return std::nullopt;
    }
    return std::bit_cast<double>(
        fromNetworkOrder<std::uint64_t>(PQgetvalue(m_block, m_row, column)));
}

}  // namespace tavmeli
