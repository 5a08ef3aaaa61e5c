#pragma once

#include <QFont>
#include <QRectF>

class QPainter;

namespace tavmeli {

struct DailySheetHistory;

// Paints the history's page of the daily sheet inside the area: its title, the table of daily
// values and below it a small chart of the stored volume at the daily hour, a line broken where
// a day has no volume. All text is drawn as text.
void paintDailySheetHistory(QPainter& painter, const DailySheetHistory& history, const QRectF& area,
                            const QFont& body, const QFont& table);

}  // namespace tavmeli
