#include "island/meetings/session/island_meeting_session_capture.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "core/localized.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {

MeetingCaptureControlState meetingCaptureControlState(const AssistantCoordinator& coordinator) {
    if (coordinator.isCapturing())
        return MeetingCaptureControlState::recordingHere;
    if (coordinator.parkedCaptureModes.get().contains(AssistantMode::meetingNotes))
        return MeetingCaptureControlState::recordingElsewhere;
    if (coordinator.captureModes.get().contains(AssistantMode::meetingNotes))
        return MeetingCaptureControlState::capturingUnderAnotherMode;
    return MeetingCaptureControlState::idle;
}

MeetingRecordCapsule meetingRecordCapsule(bool hasUtterances) {
    if (!hasUtterances)
        return {localized("IslandMeetingCaptureControl", "Record"),
                localized("IslandMeetingCaptureControl", "Record the meeting into this session")};
    return {localized("IslandMeetingCaptureControl", "Continue Recording"),
            localized("IslandMeetingCaptureControl",
                      "Carry on where this transcript left off — new speech is added to it.")};
}

MeetingMicrophoneButton meetingMicrophoneButton(bool muted) {
    if (muted)
        return {"mic.slash.fill", true,
                localized("IslandMeetingCaptureControl",
                          "Your voice isn't being transcribed — click to unmute"),
                localized("IslandMeetingCaptureControl", "Mic Off")};
    return {
        "mic.fill", false,
        localized("IslandMeetingCaptureControl", "Your voice is being transcribed — click to mute"),
        localized("IslandMeetingCaptureControl", "Mic On")};
}

void recordMeeting(AssistantCoordinator& coordinator) {
    coordinator.startCapture();
}

void stopMeetingRecording(AssistantCoordinator& coordinator) {
    coordinator.stopCapture(AssistantMode::meetingNotes);
}

void returnToMeetingRecording(AssistantCoordinator& coordinator) {
    coordinator.resumeParkedCapture();
}

void toggleMeetingMicrophone(AssistantCoordinator& coordinator) {
    coordinator.setMicMuted(!coordinator.isMicMuted.get());
}

IslandMeetingTabChoice meetingTabChoice(const AssistantCoordinator& coordinator) {
    return {coordinator.activeSessionID.get(), coordinator.isCapturing()};
}

void chooseMeetingTabByHand(IslandMeetingsNavigation& navigation,
                            const AssistantCoordinator& coordinator, IslandMeetingTab tab) {
    navigation.tab.set(tab);
    navigation.tabChosenFor = meetingTabChoice(coordinator);
}

bool meetingTabShowsRecordingDot(IslandMeetingTab tab, const AssistantCoordinator& coordinator) {
    return tab == IslandMeetingTab::transcript && coordinator.isCapturing();
}

}  // namespace korvane
