#pragma once

// MeetingNotesCapture: the meeting-notes recording as the meeting services watch and stop it. The
// meetings assistant owns the recording; the program hands its side of it to the services through
// this face, so that the meetings subsystem does not depend on the assistant. Main thread.

#include <functional>
#include <optional>

#include "core/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/calendar_event_snapshot.h"

namespace korvane {

class MeetingNotesCapture {
public:
    virtual ~MeetingNotesCapture() = default;

    // When the running meeting-notes capture started; none while none runs.
    virtual std::optional<WallTime> startedAt() const = 0;
    // The calendar meeting kept with the live meeting-notes conversation, if any.
    virtual std::optional<CalendarEventSnapshot> calendarEvent() const = 0;
    // The saved session of the live meeting-notes conversation, once it was saved.
    virtual std::optional<Uuid> sessionID() const = 0;
    // Stops the meeting-notes capture; nothing when none runs.
    virtual void stop() = 0;
    // Calls `changed` whenever the capture start times change, until the token is dropped.
    virtual Subscription observeStarts(std::function<void()> changed) = 0;
};

}  // namespace korvane
