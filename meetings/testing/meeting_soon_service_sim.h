#pragma once

// MeetingSoonServiceSim and CalendarStoreSim: the meeting-soon watcher and the calendar store for
// tests. The watcher keeps whether it is enabled (switching off clears `event`, as the real one
// does) and counts dismissals, which clear `event`; the store, a real CalendarStore over sim
// calendars and settings of its own, answers its access requests with `grantsAccess` and its
// matches with `matchOutcome`, and keeps what it was asked.

#include <utility>
#include <vector>

#include "meetings/calendar/calendar_store.h"
#include "meetings/services/meeting_soon_service.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane::testing {

class MeetingSoonServiceSim final : public MeetingSoonService {
public:
    void dismissCurrent() override {
        ++dismissals;
        event.set(std::nullopt);
    }
    void setEnabled(bool on) override {
        enabled = on;
        if (!on)
            event.set(std::nullopt);
    }

    bool enabled = false;
    int dismissals = 0;
};

// What the store double is made over; a base of it, so that it exists before the store.
struct CalendarStoreSimParts {
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"calendar-store-sim"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", true};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
};

class CalendarStoreSim final : private CalendarStoreSimParts, public CalendarStore {
public:
    CalendarStoreSim() : CalendarStore(source, {calendarEnabled, calendarWatchedIDs}) {}

    void requestAccess(std::function<void(bool)> done) override {
        ++accessRequests;
        done(grantsAccess);
    }

    CalendarMatch::Outcome match(WallTime start, WallTime end) override {
        matchRequests.emplace_back(start, end);
        return matchOutcome;
    }

    bool grantsAccess = true;
    int accessRequests = 0;
    CalendarMatch::Outcome matchOutcome{};
    std::vector<std::pair<WallTime, WallTime>> matchRequests;
};

}  // namespace korvane::testing
