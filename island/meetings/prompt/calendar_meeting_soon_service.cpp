#include "island/meetings/prompt/calendar_meeting_soon_service.h"

#include "island/meetings/prompt/soonest_meeting.h"
#include "meetings/calendar/calendar_store.h"

namespace korvane {

CalendarMeetingSoonService::CalendarMeetingSoonService(Scheduler& mainQueue,
                                                       CalendarStore& calendar)
    : mainQueue_(mainQueue),
      calendar_(calendar),
      self_(std::make_shared<CalendarMeetingSoonService*>(this)) {
    // Never refreshed inside the store's own publication: a task of its own runs it.
    std::weak_ptr<CalendarMeetingSoonService*> weak = self_;
    calendarChanges_ = calendar_.generation.subscribe([this, weak](auto) {
        mainQueue_.post([weak] {
            if (auto self = weak.lock())
                (*self)->refresh();
        });
    });
}

void CalendarMeetingSoonService::setEnabled(bool enabled) {
    if (enabled == ticker_.active())
        return;
    if (!enabled) {
        ticker_ = Subscription();
        event.set(std::nullopt);
        return;
    }
    ticker_ = mainQueue_.every(kRefreshInterval, [this] { refresh(); });
    refresh();
}

void CalendarMeetingSoonService::refresh() {
    if (!ticker_.active() || !calendar_.isConnected()) {
        event.set(std::nullopt);
        return;
    }
    const WallTime now = mainQueue_.clock().now();
    const auto events = calendar_.events(now - kLookBehind, now + kLookAhead);
    event.set(soonestMeeting(events, now, dismissed));
}

void CalendarMeetingSoonService::dismissCurrent() {
    if (!event.get())
        return;
    dismissed.insert(meetingKey(*event.get()));
    refresh();
}

}  // namespace korvane
