#include "platform/history/ReadingSelect.h"

#include <QStringList>

namespace tavmeli {

ReadingSelect readingSelect(const HistoryQuery& query, std::optional<std::int64_t> after,
                            HistoryLookups& lookups, SqlDialect dialect) {
    ReadingSelect select;
    const std::map<qlonglong, std::string>& all = lookups.reservoirs();  // read afresh
    std::optional<qlonglong> reservoir;
    if (query.reservoir) {
        reservoir = lookups.knownReservoirId(*query.reservoir);
        select.nothing = !reservoir;
    } else if (!after) {
        // One reservoir, as most stores hold: its index gives the order without a sort.
        select.nothing = all.empty();
        if (all.size() == 1) {
            reservoir = all.begin()->first;
        }
    }
    // Polling asks for the few newest readings: SQLite is kept to the numbers' own order then
    // (a "+" keeps a column's index out of the plan).
    const QString plain = after && dialect == SqlDialect::SQLite ? QStringLiteral("+") : QString();
    QStringList conditions;
    if (after) {
        conditions << QStringLiteral("number > ?");
        select.values << qlonglong{*after};
    }
    if (reservoir) {
        conditions << plain + QStringLiteral("reservoir_id = ?");
        select.values << *reservoir;
    }
    if (query.from) {
        conditions << plain + QStringLiteral("taken_at >= ?");
        select.values << qlonglong{*query.from};
    }
    if (query.to) {
        conditions << plain + QStringLiteral("taken_at < ?");
        select.values << qlonglong{*query.to};
    }
    const QString where =
        conditions.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    select.sql = QStringLiteral(
                     "SELECT number, reservoir_id, taken_at, arrival_delay, level, volume, "
                     "percent_full, curve_id, source, status_id, quality FROM readings%1 "
                     "ORDER BY taken_at, number")
                     .arg(where);
    select.countSql = QStringLiteral("SELECT count(*) FROM readings%1").arg(where);
    select.seriesSql = QStringLiteral(
                           "SELECT taken_at, level, volume, quality FROM readings%1 "
                           "ORDER BY taken_at, number")
                           .arg(where);
    return select;
}

}  // namespace tavmeli
