#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavmeli {

// Where a reading of the history came from.
enum class ReadingSource { Typed, Gauge, Imported, Recorder };

// How far a reading can be trusted.
enum class ReadingQuality { Good, Suspect, Missing };

// The words the store, the CSV files and the command line use: "typed", "gauge", "imported",
// "recorder"; "good", "suspect", "missing".
std::string_view readingSourceWord(ReadingSource source);
std::optional<ReadingSource> readingSourceFromWord(std::string_view word);
std::string_view readingQualityWord(ReadingQuality quality);
std::optional<ReadingQuality> readingQualityFromWord(std::string_view word);

// Milliseconds since 1970-01-01T00:00:00Z.
using UtcMilliseconds = std::int64_t;

// The whole second an instant lies in, rounded down also before 1970.
constexpr std::int64_t floorSeconds(UtcMilliseconds milliseconds) {
    return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}

// One reading of the reservoir's level as the history keeps it. The volume and percent full are
// those of the curve in force when it was taken; both are empty for a level off the curve, and
// percent full is empty too where the curve's last volume is no positive number.
struct HistoryReading {
    std::string reservoir;
    // When the level was taken: the gauge's own time where it sent one, else the arrival time.
    UtcMilliseconds takenAt = 0;
    UtcMilliseconds arrivedAt = 0;
    double level = 0.0;
    std::optional<double> volume;
    std::optional<double> percentFull;
    // The curve the volume came from: its file name and the SHA-256 (lower-case hex) of its
    // canonical project-file bytes, projectFileText(curve).
    std::string curveName;
    std::string curveHash;
    ReadingSource source = ReadingSource::Typed;
    // The gauge's own status field; empty for typed readings.
    std::string deviceStatus;
    ReadingQuality quality = ReadingQuality::Good;

    friend bool operator==(const HistoryReading&, const HistoryReading&) = default;
};

}  // namespace tavmeli
