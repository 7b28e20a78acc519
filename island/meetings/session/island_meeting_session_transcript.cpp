#include "island/meetings/session/island_meeting_session_transcript.h"

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/transcript/transcript_pane_controls.h"
#include "capture/screenshots/assistant/screenshot_target.h"
#include "core/localized.h"

namespace korvane {

std::string meetingTranscriptEmptyText(bool micMuted, bool capturing) {
    if (micMuted)
        return capturing ? localized("IslandMeetingTranscriptTab",
                                     "Listening to everyone but you — turn on Mic to include what "
                                     "you say in the notes.")
                         : localized("IslandMeetingTranscriptTab",
                                     "Start listening to record the meeting. Your own voice is off "
                                     "until you turn on Mic.");
    return capturing
               ? localized("IslandMeetingTranscriptTab", "Listening… the meeting will appear here.")
               : localized("IslandMeetingTranscriptTab",
                           "Start listening to record the meeting here.");
}

std::string meetingCaptureHelpText(ScreenshotTargetKind kind) {
    switch (kind) {
        case ScreenshotTargetKind::frontWindow:
            return localized("IslandMeetingTranscriptTab",
                             "Capture the window in front so the assistant can see the task in it");
        case ScreenshotTargetKind::screen:
            break;
    }
    return localized("IslandMeetingTranscriptTab",
                     "Capture the screen so the assistant can see the task on it");
}

std::array<MeetingCaptureButton, 2> meetingCaptureButtons() {
    return {{
        {ScreenshotTargetKind::screen, "camera.viewfinder",
         meetingCaptureHelpText(ScreenshotTargetKind::screen)},
        {ScreenshotTargetKind::frontWindow, "camera.on.rectangle",
         meetingCaptureHelpText(ScreenshotTargetKind::frontWindow)},
    }};
}

bool canCopyMeetingTranscript(std::span<const AssistantUtterance> utterances) {
    return !utterances.empty();
}

void captureForMeetingTranscript(AssistantCoordinator& coordinator, ScreenshotTargetKind kind,
                                 platform::Screens* screens,
                                 std::optional<std::uint32_t> displayNumber) {
    if (kind == ScreenshotTargetKind::frontWindow) {
        coordinator.captureScreen(ScreenshotTarget::frontWindow());
        return;
    }
    const std::optional<platform::ScreenRect> frame =
        screens != nullptr ? panelDisplayFrame(*screens, displayNumber) : std::nullopt;
    // Without any display the capture of an empty area fails as "no display", which the
    // coordinator reports in its status message.
    coordinator.captureScreen(ScreenshotTarget::screen(frame.value_or(platform::ScreenRect{})));
}

}  // namespace korvane
