#pragma once

#include "history/LocalTimeZone.h"

namespace tavmeli {

// A zone with European summer time: one hour ahead of its base offset from the last Sunday of
// March at 01:00 UTC to the last Sunday of October at 01:00 UTC (base +3600 is Central European
// Time, 0 Western European Time). For tests and tools that need known rules.
class SummerTimeZone final : public LocalTimeZone {
  public:
    explicit SummerTimeZone(int baseOffsetSeconds) : m_baseOffsetSeconds(baseOffsetSeconds) {}
    int offsetSecondsAt(std::int64_t utcSeconds) const override;

  private:
    int m_baseOffsetSeconds;
};

}  // namespace tavmeli
