#pragma once

// MeetingNotesCaptureSim: a meeting-notes capture for tests. begin() starts it at a time with an
// optional calendar meeting, stop() ends it and counts the stops; each start or end tells the
// observers, as the assistant's published capture start times do.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "meetings/meeting_notes_capture.h"

namespace korvane::testing {

class MeetingNotesCaptureSim final : public MeetingNotesCapture {
public:
    std::optional<WallTime> startedAt() const override { return started_; }
    std::optional<CalendarEventSnapshot> calendarEvent() const override { return event_; }
    std::optional<Uuid> sessionID() const override { return session; }
    void stop() override {
        if (!started_)
            return;
        ++stops;
        started_.reset();
        changes.set(changes.get() + 1);
    }
    Subscription observeStarts(std::function<void()> changed) override {
        return changes.subscribe([changed = std::move(changed)](const int&) { changed(); });
    }

    void begin(WallTime at, std::optional<CalendarEventSnapshot> event = std::nullopt) {
        started_ = at;
        event_ = std::move(event);
        changes.set(changes.get() + 1);
    }
    // The conversation's calendar meeting changes without a new capture (the calendar moved it).
    void setCalendarEvent(std::optional<CalendarEventSnapshot> event) { event_ = std::move(event); }

    std::optional<Uuid> session;
    int stops = 0;

private:
    Observable<int> changes{0};
    std::optional<WallTime> started_;
    std::optional<CalendarEventSnapshot> event_;
};

}  // namespace korvane::testing
