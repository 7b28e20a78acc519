#include "island/capture/island_screenshot_actions.h"

#include "island/actions/island_actions.h"

namespace korvane {

IslandScreenshotActions islandScreenshotActions(const IslandActions& actions) {
    IslandScreenshotActions screenshot;
    screenshot.capture = [actions](ScreenshotMode mode, std::optional<ScreenshotDelay> delay) {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->capture(mode, delay);
    };
    screenshot.use = [actions](const Uuid& id, ScreenshotUse how) {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->useScreenshot(id, how);
    };
    screenshot.dismiss = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->dismissScreenshot();
    };
    screenshot.dragBegan = [actions] {
        if (IslandDragRequests* drag = actions.drag())
            drag->began();
    };
    screenshot.dragEnded = [actions](bool accepted) {
        if (IslandDragRequests* drag = actions.drag())
            drag->ended(accepted);
    };
    screenshot.showPage = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->showScreenshotsPage();
    };
    screenshot.openPrivacySettings = [actions] {
        if (IslandSettingsRequests* settings = actions.settings())
            settings->openScreenshotPrivacy();
    };
    return screenshot;
}

}  // namespace korvane
