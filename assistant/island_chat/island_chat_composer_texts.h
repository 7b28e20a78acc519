#pragma once

// The words of the island chat composer's two capture buttons: each one's help text (its
// tooltip) and its accessibility label, by what it captures. Localized in the current locale.
// Plain functions, main thread (the localizer's).

#include <string>

#include "settings/assistant/screenshot_target_kind.h"

namespace korvane {

// "Capture the screen so Korvane can see what's on it", or for the window in front "Capture the
// window in front so Korvane can see what's in it".
std::string islandChatCaptureHelp(ScreenshotTargetKind kind);
// "Capture Screen" or "Capture Front Window".
std::string islandChatCaptureLabel(ScreenshotTargetKind kind);

}  // namespace korvane
