#pragma once

#include <cstdint>
#include <optional>

namespace tavmeli {

// A wall-clock date and time, as a person reads it in some time zone.
struct CivilTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// A stretch of time over which a zone keeps one offset: from (inclusive) to until (exclusive), in
// UTC seconds since the epoch.
struct ZoneOffsetSpan {
    int offsetSeconds = 0;
    std::int64_t from = 0;
    std::int64_t until = 0;
};

// The rules of a time zone as the history needs them: the offset from UTC at any instant. The
// machine's own zone comes from the platform layer; the core's tests use fixed rules.
class LocalTimeZone {
  public:
    virtual ~LocalTimeZone() = default;
    // Seconds east of UTC at the given UTC instant (seconds since the epoch).
    virtual int offsetSecondsAt(std::int64_t utcSeconds) const = 0;
    // The offset at the instant and a stretch around it that keeps it, so that a long run of
    // times is converted without asking the zone for each. The stretch may be shorter than the
    // zone's real one (the default is the one second), never longer.
    virtual ZoneOffsetSpan offsetSpanAt(std::int64_t utcSeconds) const {
        return {offsetSecondsAt(utcSeconds), utcSeconds, utcSeconds + 1};
    }
};

// The local wall time of a UTC instant.
CivilTime civilTimeAt(const LocalTimeZone& zone, std::int64_t utcSeconds);

// The UTC instant of a local wall time: nothing for a time in the hour skipped when the clocks
// go forward; for a time in the repeated hour when they go back, the first of the two (at the
// daylight-saving offset).
std::optional<std::int64_t> utcSecondsOf(const LocalTimeZone& zone, const CivilTime& local);

}  // namespace tavmeli
