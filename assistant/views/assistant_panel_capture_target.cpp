#include "assistant/views/assistant_panel_capture_target.h"

#include <vector>

#include "platform/screens.h"

namespace korvane {

ScreenshotTarget assistantPanelCaptureTarget(ScreenshotTargetKind kind,
                                             std::optional<std::uint32_t> displayID,
                                             platform::Screens& screens) {
    if (kind == ScreenshotTargetKind::frontWindow)
        return ScreenshotTarget::frontWindow();
    const std::vector<platform::Screen> displays = screens.screens();
    if (displayID && *displayID < displays.size())
        return ScreenshotTarget::screen(displays[*displayID].frame);
    if (const std::optional<platform::Screen> active = platform::activeScreen(screens))
        return ScreenshotTarget::screen(active->frame);
    return ScreenshotTarget::screen({});
}

}  // namespace korvane
