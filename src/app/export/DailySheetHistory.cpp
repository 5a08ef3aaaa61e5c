/*
 * Turns recorded daily values into the texts and volumes of one history page, with a row for each
 * of the last days up to today, oldest first. A day without a record keeps its row, with its date
 * and blank cells, so rows and volumes share one index.
 */
#include "app/export/DailySheetHistory.h"

#include <QTime>

#include "app/session/HistoryRecording.h"
#include "numbers/NumberText.h"

namespace tavmeli {

DailySheetHistory dailySheetHistory(HistoryRecording& history, const NumberSeparators& format) {
    const int minute = history.dailyMinuteOfDay();
    const QDate today = history.today();
    DailySheetHistory page;
    // The minute of the day becomes a clock time: 450 gives 07:30.
    page.title = QStringLiteral("%1: the last %2 days at %3")
                     .arg(QString::fromStdString(history.reservoir()))
                     .arg(HistoryRecording::kRecentDays)
                     .arg(QTime(minute / 60, minute % 60).toString(QStringLiteral("HH:mm")));
    page.headings = {QStringLiteral("Date"),          QStringLiteral("Level"),
                     QStringLiteral("Stored volume"), QStringLiteral("Lowest level"),
                     QStringLiteral("Highest level"), QStringLiteral("Change in 24 h")};
    const std::vector<DailyValueRow>& known = history.recentDailyValues();
    const auto number = [&](const std::optional<double>& value) {
        return value ? QString::fromStdString(formatFixed3(*value, format)) : QString();
    };
    for (int back = HistoryRecording::kRecentDays - 1; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        const CivilDate civil{date.year(), date.month(), date.day()};
        // Starts with the date alone; a known row for that day replaces it whole. The search runs
        // to the end, so the last match counts.
        DailyValueRow values{civil, {}, {}, {}, {}, {}};
        for (const DailyValueRow& row : known) {
            if (row.date == civil) {
                values = row;
            }
        }
        page.rows.push_back({date.toString(Qt::ISODate), number(values.level),
                             number(values.volume), number(values.minLevel),
                             number(values.maxLevel), number(values.change24h)});
        // Kept as a number beside the formatted text, and left empty for a day without one.
        page.volumes.push_back(values.volume);
    }
    return page;
}

}  // namespace tavmeli
