#pragma once

// The assistant panel transcript pane's controls and actions, apart from its views: what the
// listening button offers in each state of the coordinator, the two capture buttons, the text of
// an empty transcript, the elapsed time of a capture, and the actions the pane's buttons run on
// the panel's coordinator (listen, capture, answer a picture, copy the transcript). Main thread
// for the actions; the rest are pure.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "assistant/transcript/transcript_row_looks.h"
#include "core/time/clock.h"
#include "platform/display/screens.h"
#include "settings/assistant/screenshot_target_kind.h"

namespace korvane {

class AssistantCoordinator;
class AppSettings;

namespace platform {
class Pasteboard;
}

// What the listening button offers, tested in this order: a capture of the current mode goes on
// in a conversation that is not shown (parked); the shown one is captured (listening); it has
// lines (idle with a transcript); nothing (idle and empty).
enum class ListeningState { parked, listening, idleWithTranscript, idleEmpty };

ListeningState listeningState(bool parked, bool capturing, bool hasUtterances);

struct ListeningButtonLook {
    std::string title;
    std::string symbol;
    AssistantPanelColour symbolColour{};
    AssistantPanelColour titleColour{};
    AssistantPanelColour capsuleFill{};
    // Without the shortcut hint, which the view model appends.
    std::string help;

    bool operator==(const ListeningButtonLook&) const = default;
};

ListeningButtonLook listeningButtonLook(ListeningState state);

// One capture button: the screen, then the front window.
struct CaptureButtonLook {
    ScreenshotTargetKind kind = ScreenshotTargetKind::screen;
    std::string symbol;
    std::string help;
    std::string accessibilityLabel;
    // The button of the stored capture target carries the capture shortcut's hint, since that
    // shortcut captures its kind.
    bool carriesShortcutHint = false;

    bool operator==(const CaptureButtonLook&) const = default;
};

std::array<CaptureButtonLook, 2> captureButtonLooks(ScreenshotTargetKind storedTarget);

// The text of a transcript without lines or live text.
std::string transcriptEmptyText(bool capturing);

// The time since a capture started, never negative: "m:ss" under an hour, else "h:mm:ss".
std::string elapsedText(Duration elapsed);

// The listening button's click: back to the parked capture; else stop the current mode's
// capture; else start one.
void toggleListening(AssistantCoordinator& coordinator);

// The frame of the panel's display, the one a screen capture takes: the display with that screen
// number (1 for the first of the screen list), else (no number, or none such) the display the user
// works on; none without displays.
std::optional<platform::ScreenRect> panelDisplayFrame(platform::Screens& screens,
                                                      std::optional<std::uint32_t> displayID);

// A capture button's click: stores the kind as the capture target first (so it stays even when the
// capture is refused), then asks the coordinator for a picture of the front window or of the
// panel's display. Without a display frame the capture of an empty area fails as "no display",
// which the coordinator reports in its status line.
void captureForPanel(AssistantCoordinator& coordinator, AppSettings& settings,
                     ScreenshotTargetKind kind, std::optional<platform::ScreenRect> displayFrame);

// A picture row's answer button: one answer run in the current mode about that picture alone, the
// source's name as its text; nothing for an utterance without a picture.
void answerScreenshot(AssistantCoordinator& coordinator, const AssistantUtterance& utterance);

// Puts the plain-text transcript of the lines on the clipboard, replacing what was there; an empty
// transcript leaves the clipboard alone. Returns whether it wrote.
bool copyTranscript(std::span<const AssistantUtterance> utterances,
                    platform::Pasteboard& pasteboard);

}  // namespace korvane
