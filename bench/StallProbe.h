#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace tavmeli::bench {

// Notes the longest gap between the beats of a 1 ms timer while steps run: a step that holds the
// event loop counts whole.
class StallProbe {
  public:
    StallProbe() {
        m_clock.start();
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
        m_timer.start();
    }
    StallProbe(const StallProbe&) = delete;
    StallProbe& operator=(const StallProbe&) = delete;

    // Runs the step and lets the event loop take what it posted; the time between steps (set-up
    // outside the probe) does not count.
    template <class Step>
    void around(Step&& step) {
        m_lastBeat = m_clock.nsecsElapsed();
        QCoreApplication::processEvents();
        m_lastBeat = m_clock.nsecsElapsed();
        step();
        QCoreApplication::processEvents();
        beat();
    }
    double longestMilliseconds() const { return static_cast<double>(m_longest) / 1e6; }

  private:
    void beat() {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_lastBeat);
        m_lastBeat = now;
    }
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastBeat = 0;
    qint64 m_longest = 0;
};

}  // namespace tavmeli::bench
