#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

class HistoryRecording;

// The daily sheet's page of the history: the open reservoir's daily values of the last 30 days
// (level and stored volume at the daily hour, the day's lowest and highest level, the change of
// volume over 24 hours) as texts, and the volumes for the small chart; days without a value have
// empty cells.
struct DailySheetHistory {
    static constexpr int kColumns = 6;
    QString title;
    std::array<QString, kColumns> headings;
    std::vector<std::array<QString, kColumns>> rows;  // oldest first
    std::vector<std::optional<double>> volumes;       // one per row
};

// The page from what the history service last read, for the 30 days up to its today.
DailySheetHistory dailySheetHistory(HistoryRecording& history, const NumberSeparators& format);

}  // namespace tavmeli
