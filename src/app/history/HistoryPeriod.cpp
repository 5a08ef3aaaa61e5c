/*
 * Gives each kind of period its caption and turns a chosen period into the bounds of a store
 * query. A bound that the period does not set stays empty, which leaves that side open.
 */
#include "app/history/HistoryPeriod.h"

#include <array>

#include "history/LocalDay.h"

namespace tavmeli {
namespace {

constexpr UtcMilliseconds kDayMs = 24LL * 3600 * 1000;

CivilDate civilOf(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

}  // namespace

QString historyPeriodCaption(HistoryPeriodKind kind) {
    // The kind's number is the index here, so a new kind needs its caption at the same place and a
    // higher kHistoryPeriodCount.
    static const std::array<const char*, kHistoryPeriodCount> captions{
        "Last day", "Last week", "Last month", "Last year", "All", "Between dates"};
    return QString::fromLatin1(captions.at(static_cast<std::size_t>(kind)));
}

HistoryQuery historyQueryFor(const HistoryPeriod& period, const std::string& reservoir,
                             UtcMilliseconds now, const LocalTimeZone& zone) {
    HistoryQuery query;
    query.reservoir = reservoir;
    switch (period.kind) {
        case HistoryPeriodKind::LastDay:
            query.from = now - kDayMs;
            break;
        case HistoryPeriodKind::LastWeek:
            query.from = now - 7 * kDayMs;
            break;
        case HistoryPeriodKind::LastMonth:
            // A month is a fixed 30 days of 24 hours and a year 365, whatever the calendar says.
            query.from = now - 30 * kDayMs;
            break;
        case HistoryPeriodKind::LastYear:
            query.from = now - 365 * kDayMs;
            break;
        case HistoryPeriodKind::All:
            break;
        case HistoryPeriodKind::BetweenDates:
            if (period.from.isValid()) {
                // The day bounds are in seconds and the query is in milliseconds: 1700000000
                // becomes 1700000000000.
                query.from = localDayBounds(zone, civilOf(period.from)).start * 1000;
            }
            if (period.to.isValid()) {
                query.to = localDayBounds(zone, civilOf(period.to)).end * 1000;
            }
            break;
    }
    return query;
}

}  // namespace tavmeli
