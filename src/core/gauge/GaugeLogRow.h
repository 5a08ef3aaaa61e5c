#pragma once

#include <string>
#include <string_view>

namespace tavmeli {

// One line of the gauge log, each field as text ("." numbers, ISO 8601 times).
struct GaugeLogRow {
    std::string received;
    std::string gaugeTime;
    std::string reading;
    std::string unit;
    std::string reducedLevel;
    std::string storedVolume;
    std::string percentFull;
    std::string status;
    std::string raw;
};

// The log's first line.
inline constexpr std::string_view kGaugeLogHeader =
    "received,gauge_time,reading,unit,reduced_level,stored_volume,percent_full,status,raw";

// The row as a CSV line ending in LF: the raw line always in double quotes, any other field only
// when it holds a comma, a quote or a line break; quotes inside are doubled.
std::string formatGaugeLogRow(const GaugeLogRow& row);

}  // namespace tavmeli
