#pragma once

// AssistantCoordinatorControls: what the island and the meetings workspace use of an assistant
// coordinator (the panel's, the chat's, the meetings'): which modes are capturing, the microphone
// mute, the meeting write-ups it finishes, and the operations that start and stop listening,
// switch modes and open saved sessions. AssistantCoordinator implements it; callers take it by
// reference, so their tests use the sim in assistant/testing/.
//
// Main thread.

#include <optional>
#include <set>

#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_output.h"

namespace korvane {

struct AssistantSessionRecord;

class AssistantCoordinatorControls {
public:
    // A finished meeting write-up: the session it belongs to and which write-up it is.
    struct MeetingWriteUp {
        Uuid sessionID;
        AssistantMeetingOutput output = AssistantMeetingOutput::notes;
        bool operator==(const MeetingWriteUp&) const = default;
    };

    virtual ~AssistantCoordinatorControls() = default;

    // The modes that are capturing now.
    Observable<std::set<AssistantMode>> captureModes;
    Observable<bool> isMicMuted{false};
    // Each finished write-up, assigned as it finishes (announced even when equal to the last);
    // none until the first.
    Observable<std::optional<MeetingWriteUp>> meetingWrittenUp;

    // Sets `isMicMuted` and the flag the audio feed reads.
    virtual void setMicMuted(bool muted) = 0;
    // Starts listening in the current mode unless already capturing or starting, or in chat.
    virtual void startCapture() = 0;
    // Stops listening in that mode: saves and ends its session.
    virtual void stopCapture(AssistantMode mode) = 0;
    // Parks the current conversation and restores the mode's own.
    virtual void switchMode(AssistantMode mode) = 0;
    // Switches to meeting notes, starts a new conversation when the shown one has other content,
    // then starts capture.
    virtual void startMeetingCapture() = 0;
    // The same for a calendar meeting, which the conversation is filed under.
    virtual void startMeeting(const CalendarEvent& event) = 0;
    // Opens a saved session here: a parked or capturing conversation with its id is reused, else
    // the record is restored into one.
    virtual void openSession(const AssistantSessionRecord& record) = 0;
};

}  // namespace korvane
