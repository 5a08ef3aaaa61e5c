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

// The rules of a time zone as the history needs them: the offset from UTC at any instant. The
// machine's own zone comes from the platform layer; the core's tests use fixed rules.
class LocalTimeZone {
  public:
    virtual ~LocalTimeZone() = default;
    // Seconds east of UTC at the given UTC instant (seconds since the epoch).
    virtual int offsetSecondsAt(std::int64_t utcSeconds) const = 0;
};

// The local wall time of a UTC instant.
CivilTime civilTimeAt(const LocalTimeZone& zone, std::int64_t utcSeconds);

// The UTC instant of a local wall time: nothing for a time in the hour skipped when the clocks
// go forward; for a time in the repeated hour when they go back, the first of the two (at the
// daylight-saving offset).
std::optional<std::int64_t> utcSecondsOf(const LocalTimeZone& zone, const CivilTime& local);

}  // namespace tavmeli
