/*
 * Builds the whole CSV text in memory: the header line, then one appended row for each reading in
 * the order given, with one cache of zone offsets for all rows.
 */
#include "app/history/HistoryCsvFile.h"

#include "history/HistoryCsv.h"
#include "platform/history/SystemTimeZone.h"

namespace tavmeli {

std::string historyCsvText(const std::vector<HistoryReading>& readings) {
    const SystemTimeZone zone;
    ZoneOffsetCache offsets(zone);
    std::string text(kHistoryCsvHeader);
    text += '\n';
    // About 80 bytes a row.
    text.reserve(text.size() + readings.size() * 80);
    for (const HistoryReading& reading : readings) {
        appendHistoryCsvRow(text, reading, &offsets);
    }
    return text;
}

}  // namespace tavmeli
