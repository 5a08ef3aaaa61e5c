/*
 * Answers which UTC offset holds at an instant, and for which stretch of time around it, from Qt's
 * time zone data. Both constructors fall back to UTC for an invalid zone, so the lookups have a
 * valid one to work on.
 */
#include "platform/history/SystemTimeZone.h"

#include <QDateTime>
#include <limits>

namespace tavmeli {
namespace {

QDateTime utcInstant(std::int64_t utcSeconds) {
    return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC);
}

}  // namespace

SystemTimeZone::SystemTimeZone() : m_zone(QTimeZone::systemTimeZone()) {
    if (!m_zone.isValid()) {
        m_zone = QTimeZone::utc();
    }
}

SystemTimeZone::SystemTimeZone(const QByteArray& ianaId) : m_zone(ianaId) {
    if (!m_zone.isValid()) {
        m_zone = QTimeZone::utc();
    }
}

int SystemTimeZone::offsetSecondsAt(std::int64_t utcSeconds) const {
    return m_zone.offsetFromUtc(utcInstant(utcSeconds));
}

ZoneOffsetSpan SystemTimeZone::offsetSpanAt(std::int64_t utcSeconds) const {
    const QDateTime at = utcInstant(utcSeconds);
    // Starts with the one second that is certain; `until` itself is excluded.
    ZoneOffsetSpan span{m_zone.offsetFromUtc(at), utcSeconds, utcSeconds + 1};
    if (!m_zone.hasTransitions()) {
        // Half the range leaves room to add an offset without overflow.
        span.from = std::numeric_limits<std::int64_t>::min() / 2;
        span.until = std::numeric_limits<std::int64_t>::max() / 2;
        return span;
    }
    // The transitions around the instant bound the stretch; with none before (or after) it the
    // offset holds for all time on that side.
    const QTimeZone::OffsetData previous = m_zone.previousTransition(at.addSecs(1));
    // previousTransition() looks strictly before its argument, hence the added second: a
    // transition at the instant itself already counts.
    if (!previous.atUtc.isValid()) {
        span.from = std::numeric_limits<std::int64_t>::min() / 2;
    } else if (previous.offsetFromUtc == span.offsetSeconds) {
        // When the offsets differ, `from` stays at the instant asked for.
        span.from = previous.atUtc.toSecsSinceEpoch();
    }
    const QTimeZone::OffsetData next = m_zone.nextTransition(at);
    span.until = next.atUtc.isValid() ? next.atUtc.toSecsSinceEpoch()
                                      : std::numeric_limits<std::int64_t>::max() / 2;
    return span;
}

}  // namespace tavmeli
