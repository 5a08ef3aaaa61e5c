#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryReading.h"
#include "history/LocalTimeZone.h"

namespace tavmeli {

// The two CSV files the history imports: the capture window's gauge log (header kGaugeLogHeader)
// and the history's own export (header kHistoryCsvHeader, later columns ignored).
enum class HistoryCsvFormat { Unknown, GaugeLog, HistoryExport };

struct HistoryCsvReading {
    HistoryCsvFormat format = HistoryCsvFormat::Unknown;
    std::vector<HistoryReading> readings;
    // Gauge log rows without a reduced level (rejected lines, readings without a level).
    std::size_t withoutLevel = 0;
    // "line N: why", for each row that does not read; the rows are left out.
    std::vector<std::string> rowProblems;
    // Why the file is not read at all (a header of neither kind), else empty.
    std::string problem;
};

// Reads the file. A gauge log's rows become readings of the given reservoir with source
// `imported`: received is the arrival, gauge_time the time taken (received where empty),
// reduced_level the level, stored_volume and percent_full the volume and percent full, status
// the device status. An export's rows keep their reservoir, source, status and quality; their
// arrival is their time. Times without an offset are local times of the zone, one the clocks skip
// refused, one they repeat taken at its first passage.
HistoryCsvReading readHistoryCsv(std::string_view text, const LocalTimeZone& zone,
                                 std::string_view gaugeLogReservoir);

}  // namespace tavmeli
