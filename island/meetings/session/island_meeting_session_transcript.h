#pragma once

// The meeting session panel's Transcript tab, apart from its views: the text of a transcript
// without lines, the two capture buttons of its tools, when Copy Transcript acts, and the capture
// a button asks the meetings coordinator for. The screen capture takes the display that shows the
// meetings window, found at the moment of the click. Pure functions over plain values, except
// captureForMeetingTranscript(), which runs on the main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/display/screens.h"
#include "settings/assistant/screenshot_target_kind.h"

namespace korvane {

class AssistantCoordinator;
struct AssistantUtterance;

// What the tab says while it has no line and hears nothing: how to start, what is heard, and
// whether the user's own voice is left out.
std::string meetingTranscriptEmptyText(bool micMuted, bool capturing);

// The tooltip of a capture button.
std::string meetingCaptureHelpText(ScreenshotTargetKind kind);

// One capture button of the tools: the screen, then the front window.
struct MeetingCaptureButton {
    ScreenshotTargetKind kind = ScreenshotTargetKind::screen;
    std::string symbol;
    std::string help;

    bool operator==(const MeetingCaptureButton&) const = default;
};

std::array<MeetingCaptureButton, 2> meetingCaptureButtons();

// Copy Transcript acts only on finished lines: words still being heard do not count.
bool canCopyMeetingTranscript(std::span<const AssistantUtterance> utterances);

// A capture button's click: the front window, or the display whose screen number (counting the
// screen list from 1) is `displayNumber`; with no number, or none such, the display the user works
// on, as the capture's default. The coordinator ignores the request while another capture runs
// and reports refusals in its status message. Unlike the assistant panel's buttons, the meetings
// tab leaves the stored capture target alone.
void captureForMeetingTranscript(AssistantCoordinator& coordinator, ScreenshotTargetKind kind,
                                 platform::Screens* screens,
                                 std::optional<std::uint32_t> displayNumber);

}  // namespace korvane
