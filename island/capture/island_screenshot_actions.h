#pragma once

// IslandScreenshotActions: the callbacks through which the screenshot views (the screenshot
// button, the screenshots page's modes and timer rows, the screenshot card, peek and result)
// report what the user chose. islandScreenshotActions() fills them from the island's actions:
// capture, use, dismiss and the screenshots page go to the capture requests
// (IslandCaptureActions), the drag to the island's drag requests, and the privacy settings to
// the settings requests. Each callback looks its handler up when it runs, so once the controller
// is gone it does nothing. Cheap to copy. Main thread.

#include <functional>
#include <optional>

#include "capture/screenshots/screenshot_mode.h"
#include "core/uuid.h"
#include "island/actions/island_page_actions.h"

namespace korvane {

struct IslandActions;

struct IslandScreenshotActions {
    // Takes a screenshot in that mode, now or after the delay.
    std::function<void(ScreenshotMode, std::optional<ScreenshotDelay>)> capture;
    // Acts on the shelf picture with that id.
    std::function<void(const Uuid&, ScreenshotUse)> use;
    // Closes the result preview.
    std::function<void()> dismiss;
    std::function<void()> dragBegan;
    // `accepted`: the drop was accepted.
    std::function<void(bool accepted)> dragEnded;
    // Opens the island's screenshots page.
    std::function<void()> showPage;
    // Opens the desktop's screen capture privacy settings.
    std::function<void()> openPrivacySettings;
};

IslandScreenshotActions islandScreenshotActions(const IslandActions& actions);

}  // namespace korvane
