#pragma once

#include <QDate>
#include <QString>

#include "platform/history/HistoryStore.h"

namespace tavmeli {

class LocalTimeZone;

// The stretch of time the History window shows.
enum class HistoryPeriodKind { LastDay, LastWeek, LastMonth, LastYear, All, BetweenDates };

struct HistoryPeriod {
    HistoryPeriodKind kind = HistoryPeriodKind::LastMonth;
    // Local dates, both included, for BetweenDates.
    QDate from;
    QDate to;
};

// The period's words in the window's list, in the order of HistoryPeriodKind.
QString historyPeriodCaption(HistoryPeriodKind kind);
inline constexpr int kHistoryPeriodCount = 6;

// The readings of the period for one reservoir, the last ones up to now (milliseconds since the
// epoch); two dates from the first instant of the first to the end of the last local day.
HistoryQuery historyQueryFor(const HistoryPeriod& period, const std::string& reservoir,
                             UtcMilliseconds now, const LocalTimeZone& zone);

}  // namespace tavmeli
