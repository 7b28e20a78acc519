#pragma once

// Runs a manual main queue until a condition holds, for tests whose work reports from threads of
// its own in real time: the queue is run, then the condition read, every 2 ms until `limit` (the
// event deadline unless said). True when the condition held in time.

#include <chrono>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"

namespace korvane::testing {

template <class Condition>
bool runQueueUntil(ManualScheduler& queue, Condition condition,
                   std::chrono::milliseconds limit = kEventDeadline) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        queue.runPending();
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace korvane::testing
