#pragma once

// MeetingNotesCapture: the meetings assistant's meeting-notes recording as the meeting services
// see it: the nudge starts one for a calendar meeting and stops a silent one; the stop service
// watches when it started and which meeting it is filed under, and stops it. The assistant owns
// the recording and implements this face over its meetings coordinator, so that the meetings
// subsystem does not depend on the assistant; tests use the sim in meetings/testing/.
//
// Main thread.

#include <functional>
#include <optional>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"
#include "meetings/calendar/calendar_event_snapshot.h"

namespace korvane {

class MeetingNotesCapture {
public:
    virtual ~MeetingNotesCapture() = default;

    // Meeting notes are being captured now.
    virtual bool isCapturing() const = 0;
    // When the running meeting-notes capture started; none while none runs (or before the
    // assistant has recorded its start).
    virtual std::optional<WallTime> startedAt() const = 0;
    // The calendar meeting the live meeting-notes conversation is filed under; none when
    // nothing is captured or it has no meeting.
    virtual std::optional<CalendarEventSnapshot> calendarEvent() const = 0;
    // The saved session of the live meeting-notes conversation, once it was saved.
    virtual std::optional<Uuid> sessionID() const = 0;
    // The live meeting-notes conversation holds at least one utterance.
    virtual bool hasTranscript() const = 0;

    // Switches to meeting notes, files a fresh conversation under `event` (as `started`) and
    // starts capture, which begins asynchronously.
    virtual void startMeeting(const CalendarEvent& event) = 0;
    // Stops the meeting-notes capture (its session is saved and ended); nothing when none runs.
    virtual void stop() = 0;
    // Calls `changed` whenever the capture start times change, until the token is dropped.
    virtual Subscription observeStarts(std::function<void()> changed) = 0;
};

}  // namespace korvane
