#pragma once

// MeetingNotesCaptureSim: the meetings assistant's meeting-notes capture for tests. begin()
// starts it at a time with an optional calendar meeting; startMeeting() (the nudge's way) files
// it under the meeting as a `started` snapshot and starts it at the clock's time, or at the
// meeting's start without a clock. stop() ends it and counts the stops; each start or end tells
// the observers, as the assistant's published capture start times do. The test says whether
// anything was transcribed.

#include <optional>
#include <utility>
#include <vector>

#include "meetings/services/meeting_notes_capture.h"

namespace korvane::testing {

class MeetingNotesCaptureSim final : public MeetingNotesCapture {
public:
    explicit MeetingNotesCaptureSim(const Clock* clock = nullptr) : clock_(clock) {}

    bool isCapturing() const override { return started_.has_value(); }
    std::optional<WallTime> startedAt() const override { return started_; }
    std::optional<CalendarEventSnapshot> calendarEvent() const override {
        return started_ ? event_ : std::nullopt;
    }
    std::optional<Uuid> sessionID() const override { return session; }
    bool hasTranscript() const override { return started_ && transcribed; }

    void startMeeting(const CalendarEvent& event) override {
        started.push_back(event);
        transcribed = false;
        begin(clock_ ? clock_->now() : event.start,
              CalendarEventSnapshot::of(event, CalendarBinding::started, event.start));
    }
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
    bool transcribed = false;
    // The meetings startMeeting() was asked for, in order.
    std::vector<CalendarEvent> started;
    int stops = 0;

private:
    const Clock* clock_;
    Observable<int> changes{0};
    std::optional<WallTime> started_;
    std::optional<CalendarEventSnapshot> event_;
};

}  // namespace korvane::testing
