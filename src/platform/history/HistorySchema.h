#pragma once

#include <QSqlDatabase>
#include <QString>

#include "platform/history/SqlDialect.h"

namespace tavmeli {

// The schema of the history, versioned in the table schema_version:
//   1  one table of readings with their words spelled out;
//   2  the compact form: reservoirs, curves and device statuses as ids into small tables, source
//      and quality as small codes, the arrival kept as its delay after the time taken, the
//      readings kept by reservoir and time (on SQLite the table itself, on PostgreSQL an index),
//      and the quality mark that version 1 did not have.
inline constexpr int kHistorySchemaVersion = 2;

// The SQL that creates a database of version 1, for a store created long ago (and its tests).
QStringList historySchemaVersion1(SqlDialect dialect);

// Creates the schema in an empty database or brings an older one up to the current version, in
// one transaction. A database of a newer version than this program knows is left as it is and
// refused. Returns the problem, or an empty text.
QString prepareHistorySchema(QSqlDatabase& database, SqlDialect dialect);

}  // namespace tavmeli
