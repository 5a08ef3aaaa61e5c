#pragma once

#include <string>
#include <string_view>

#include "history/DailyValues.h"
#include "history/HistoryReading.h"
#include "history/ZoneOffsetCache.h"

namespace tavmeli {

// The history as CSV: one row per reading, oldest first. Later columns may follow these, never
// come between them.
inline constexpr std::string_view kHistoryCsvHeader =
    "time,reservoir,level,volume,percent_full,source,status,quality";

// The daily values as CSV.
inline constexpr std::string_view kDailyCsvHeader =
    "date,level,volume,min_level,max_level,change_24h";

// Appends the reading's row, ending in LF: the time to the second with the local offset (or "Z"
// when localOffsets is null), "." numbers, three decimals for level and volume and one for
// percent full (halves away from zero), empty cells for empty values, text in double quotes when
// it holds a comma, a quote or a line break.
void appendHistoryCsvRow(std::string& out, const HistoryReading& reading,
                         ZoneOffsetCache* localOffsets);

// Appends the day's row, ending in LF: the date YYYY-MM-DD and the values with three decimals.
void appendDailyCsvRow(std::string& out, const DailyValueRow& row);

// Appends a text as one CSV field, quoted where it must be.
void appendCsvField(std::string& out, std::string_view text);

}  // namespace tavmeli
