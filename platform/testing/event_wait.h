#pragma once

// Waiting loops of tests over the Qt event loop. processEvents() returns at once when no event is
// due, so a loop of it alone keeps a processor busy for as long as it waits, taking the time of
// the programs and servers it waits for (tests run several at a time on few cores). These wait in
// the event loop instead, woken by the next event or after a few milliseconds, so that conditions
// that change on other threads, without an event to this one, are still seen soon. Test code only.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>

#include "core/testing/event_deadline.h"

namespace korvane::platform::testing {

// Handles the events that have come, or waits for the next one for at most `maxWaitMs`.
inline void processEventsOrWait(int maxWaitMs = 5) {
    if (!QCoreApplication::instance())
        return;
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxWaitMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Handles events as they come for `ms`.
inline void processEventsFor(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        processEventsOrWait(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
}

// Runs the event loop until `condition` holds, for at most `deadlineMs` (the event deadline of a
// minute unless said); the condition's last answer.
template <class Condition>
bool processEventsUntil(Condition condition, int deadlineMs = korvane::testing::kEventDeadlineMs) {
    const QDeadlineTimer deadline(deadlineMs);
    while (!condition() && !deadline.hasExpired())
        processEventsOrWait();
    return condition();
}

}  // namespace korvane::platform::testing
