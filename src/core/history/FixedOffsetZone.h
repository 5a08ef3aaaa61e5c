#pragma once

#include "history/LocalTimeZone.h"

namespace tavmeli {

// A zone that keeps one offset all year, UTC among them.
class FixedOffsetZone final : public LocalTimeZone {
  public:
    explicit FixedOffsetZone(int offsetSeconds = 0) : m_offsetSeconds(offsetSeconds) {}
    int offsetSecondsAt(std::int64_t /*utcSeconds*/) const override { return m_offsetSeconds; }

  private:
    int m_offsetSeconds;
};

}  // namespace tavmeli
