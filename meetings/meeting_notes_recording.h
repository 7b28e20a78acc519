#pragma once

// MeetingNotesRecording: what the meeting services use of the meetings assistant: whether it is
// recording meeting notes, starting a recording for a calendar meeting, stopping it, whether the
// live recording has transcribed anything, and which meeting the live recording is filed under.
// The assistant implements it over its meetings coordinator; callers take it by reference, so
// their tests use the sim in testing/.
//
// Main thread.

#include <optional>

#include "meetings/calendar_event.h"
#include "meetings/calendar_event_snapshot.h"

namespace korvane {

class MeetingNotesRecording {
public:
    virtual ~MeetingNotesRecording() = default;

    // Meeting notes are being captured now.
    virtual bool isRecording() const = 0;
    // Switches to meeting notes, files a fresh conversation under `event` and starts capture
    // (which begins asynchronously).
    virtual void startMeeting(const CalendarEvent& event) = 0;
    // Stops the meeting-notes capture: its session is saved and ended.
    virtual void stop() = 0;
    // The live meeting-notes conversation holds at least one utterance.
    virtual bool hasTranscript() const = 0;
    // The meeting the live meeting-notes conversation is filed under; none when nothing is
    // captured or it has no meeting.
    virtual std::optional<CalendarEventSnapshot> liveMeeting() const = 0;
};

}  // namespace korvane
