#pragma once

// The meeting session panel's capture control and tab bar, apart from their views: which of the
// four forms the capture control takes for the meetings coordinator (recording the shown session,
// recording another one, a meeting capture under another mode, idle), the Record capsule's words
// and the microphone button's look, what each control does, and the tab bar's hand-picked tab.
// Pure functions over the coordinator's published state; the actions run on the main thread.

#include <string>

#include "meetings/page/island_meeting_tab.h"

namespace korvane {

class AssistantCoordinator;
class IslandMeetingsNavigation;

enum class MeetingCaptureControlState {
    // The coordinator captures the conversation it shows: elapsed time, microphone and Stop.
    recordingHere,
    // The meeting capture runs on in a parked conversation: the go-back capsule.
    recordingElsewhere,
    // A meeting capture runs, but another mode is shown: nothing.
    capturingUnderAnotherMode,
    // Record (or Continue recording).
    idle,
};

MeetingCaptureControlState meetingCaptureControlState(const AssistantCoordinator& coordinator);

// The Record capsule: "Record" into an empty session, "Continue Recording" once it has lines.
struct MeetingRecordCapsule {
    std::string title;
    std::string help;

    bool operator==(const MeetingRecordCapsule&) const = default;
};

MeetingRecordCapsule meetingRecordCapsule(bool hasUtterances);

// The microphone button while recording: white on a faint circle while the voice is transcribed,
// orange on an orange circle while it is muted.
struct MeetingMicrophoneButton {
    std::string symbol;
    bool orange = false;
    std::string help;
    std::string accessibilityLabel;

    bool operator==(const MeetingMicrophoneButton&) const = default;
};

MeetingMicrophoneButton meetingMicrophoneButton(bool muted);

// The controls' actions: Record starts (or continues) the capture, Stop stops the meeting
// capture (the coordinator then writes the chosen write-up), the go-back capsule brings the
// parked capture back into view, the microphone button flips the mute.
void recordMeeting(AssistantCoordinator& coordinator);
void stopMeetingRecording(AssistantCoordinator& coordinator);
void returnToMeetingRecording(AssistantCoordinator& coordinator);
void toggleMeetingMicrophone(AssistantCoordinator& coordinator);

// The pair the panel's automatic tab choice compares: the active session and whether the shown
// conversation is captured.
IslandMeetingTabChoice meetingTabChoice(const AssistantCoordinator& coordinator);

// A tab picked in the tab bar: shown at once, and the current pair stored, so that the automatic
// choice leaves the user's pick alone until the session or the capture state changes.
void chooseMeetingTabByHand(IslandMeetingsNavigation& navigation,
                            const AssistantCoordinator& coordinator, IslandMeetingTab tab);

// The Transcript tab carries a red dot while the shown conversation is captured.
bool meetingTabShowsRecordingDot(IslandMeetingTab tab, const AssistantCoordinator& coordinator);

}  // namespace korvane
