#pragma once

#include <cstdint>

#include "history/LocalTimeZone.h"

namespace tavmeli {

// The offsets of a zone for a run of times that mostly lie close together (a sorted export, a
// chart): the zone is asked again only when a time leaves the stretch it last told.
class ZoneOffsetCache {
  public:
    explicit ZoneOffsetCache(const LocalTimeZone& zone) : m_zone(zone) {}

    int offsetSecondsAt(std::int64_t utcSeconds) {
        if (utcSeconds < m_span.from || utcSeconds >= m_span.until) {
            m_span = m_zone.offsetSpanAt(utcSeconds);
        }
        return m_span.offsetSeconds;
    }

  private:
    const LocalTimeZone& m_zone;
    ZoneOffsetSpan m_span{0, 0, 0};
};

}  // namespace tavmeli
