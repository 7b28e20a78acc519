#pragma once

// CalendarMeetingSoonService: the island's meeting-soon watcher over the calendar store. While
// it is on it reads the events from two minutes before now to six minutes after it, at once,
// every 20 seconds and after every calendar change, and publishes the one the island announces
// (soonestMeeting), or none; off, or with the calendar not connected, it publishes none. A
// dismissed occurrence (by its meetingKey) stays dismissed until the program exits, across
// switching off and on.
//
// Main thread; the calendar store and the main queue outlive it.

#include <memory>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "meetings/services/meeting_soon_service.h"

namespace korvane {

class CalendarStore;

class CalendarMeetingSoonService final : public MeetingSoonService {
public:
    static constexpr Duration kRefreshInterval = std::chrono::seconds(20);
    // The span each refresh reads around now.
    static constexpr Duration kLookBehind = std::chrono::seconds(120);
    static constexpr Duration kLookAhead = std::chrono::seconds(360);

    CalendarMeetingSoonService(Scheduler& mainQueue, CalendarStore& calendar);
    CalendarMeetingSoonService(const CalendarMeetingSoonService&) = delete;
    CalendarMeetingSoonService& operator=(const CalendarMeetingSoonService&) = delete;

    void dismissCurrent() override;
    void setEnabled(bool enabled) override;
    // Chooses the meeting to announce again.
    void refresh();

    bool isActive() const { return ticker_.active(); }

private:
    Scheduler& mainQueue_;
    CalendarStore& calendar_;
    Subscription ticker_;
    Subscription calendarChanges_;
    // Tasks posted for calendar changes hold this weakly, so that one left after the service is
    // gone does nothing.
    std::shared_ptr<CalendarMeetingSoonService*> self_;
};

}  // namespace korvane
