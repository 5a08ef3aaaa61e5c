#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace tavmeli::bench {

// Lets the event loop run until the condition holds, as the operator waits for work a click
// started in the background; false when the time ran out first. It sleeps between events (the
// background job's result wakes it), so it takes no core from the work it waits for.
template <class Condition>
bool runEventsUntil(Condition done, std::chrono::milliseconds timeout = std::chrono::minutes(1)) {
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] { timedOut = true; });
    deadline.start(timeout);
    while (!done()) {
        if (timedOut) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace tavmeli::bench
