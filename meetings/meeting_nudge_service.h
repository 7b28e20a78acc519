#pragma once

// MeetingNudgeService: offers to record a meeting that is about to start; the meetings subsystem
// fills out the calendar matching behind check(). start() checks once at once and then every 60
// seconds on the main queue. Main thread; the shared instance is never released.

#include <cstddef>

#include "core/periodic_check.h"
#include "core/scheduler.h"

namespace korvane {

class MeetingNudgeService {
public:
    static constexpr Duration kCheckInterval = std::chrono::seconds(60);

    // Created on first use over the platform's main queue.
    static MeetingNudgeService& shared();
    explicit MeetingNudgeService(Scheduler& mainQueue);

    // Checks now and starts the repeating check; a second call does nothing.
    void start();
    // Looks at the calendar for a meeting to offer.
    void check();

    std::size_t checkCountForTest() const { return checks_; }

private:
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
};

}  // namespace korvane
