#pragma once

#include <QTimeZone>

#include "history/LocalTimeZone.h"

namespace tavmeli {

// The machine's own time zone (TZ, else the system's setting), as the history reads and writes
// local times.
class SystemTimeZone final : public LocalTimeZone {
  public:
    SystemTimeZone();
    // A named zone, such as "Europe/Berlin"; UTC when the name is unknown.
    explicit SystemTimeZone(const QByteArray& ianaId);

    int offsetSecondsAt(std::int64_t utcSeconds) const override;
    ZoneOffsetSpan offsetSpanAt(std::int64_t utcSeconds) const override;

  private:
    QTimeZone m_zone;
};

}  // namespace tavmeli
