#pragma once

// MeetingStopService: stops a meeting recording when its meeting has ended; the meetings subsystem
// fills out the evaluation behind check(). start() evaluates once at once and then every 60
// seconds on the main queue. Main thread; the shared instance is never released.

#include <cstddef>

#include "core/periodic_check.h"
#include "core/scheduler.h"

namespace korvane {

class MeetingStopService {
public:
    static constexpr Duration kCheckInterval = std::chrono::seconds(60);

    // Created on first use over the platform's main queue.
    static MeetingStopService& shared();
    explicit MeetingStopService(Scheduler& mainQueue);

    // Checks now and starts the repeating check; a second call does nothing.
    void start();
    // Looks whether the meeting being recorded has ended.
    void check();

    std::size_t checkCountForTest() const { return checks_; }

private:
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
};

}  // namespace korvane
