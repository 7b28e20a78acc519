#pragma once

// MeetingStopService: stops a meeting recording when its meeting has ended; the meetings subsystem
// fills out the evaluation behind check(). start() evaluates once at once and then every 60
// seconds on the main queue. A stopped recording that nobody watched is told to the user on the
// island when the island can carry meeting alerts (through the meeting countdown's surface).
// Main thread; the shared instance is never released.

#include <cstddef>
#include <optional>
#include <string>

#include "core/periodic_check.h"
#include "core/scheduler.h"
#include "meetings/island_meeting_alert.h"

namespace korvane {

class MeetingCountdownController;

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
    // Posts the alert of an unwatched recording it stopped (why, the meeting's title and where the
    // Meetings page should point) to the island when the island can carry meeting alerts; false
    // when it cannot (no countdown, no surface, or the surface refuses), so that the service
    // alerts by itself.
    bool alertOnIsland(std::string reason, std::string title, std::optional<IslandMeetingFocus> focus);

    // The meeting countdown, whose surface is the island; not owned; none until the program sets
    // it.
    MeetingCountdownController* countdown = nullptr;

    std::size_t checkCountForTest() const { return checks_; }

private:
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
};

}  // namespace korvane
