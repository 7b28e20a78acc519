#include "app/program_shortcut_routes.h"

#include "app/assistant_panel_window.h"
#include "app/assistant_shortcut_routes.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "island/island_controller.h"
#include "island/island_controller_parts.h"
#include "island/island_model.h"
#include "settings/shortcut_settings.h"

namespace korvane::app {

namespace {

IslandControllerParts& islandParts() {
    return IslandController::shared().parts();
}

// The island's own action for a shortcut that belongs to it.
std::function<void()> islandShortcut(IslandShortcut shortcut) {
    return [shortcut] { islandParts().shortcuts.handle(shortcut); };
}

// The Quick Controls shortcut folds the island when it shows that page, and opens it there
// otherwise; nothing before the island runs.
void toggleQuickControls() {
    IslandController& island = IslandController::shared();
    if (!island.hasStarted())
        return;
    if (island.model().presentation.get() == IslandPresentation::expanded &&
        island.model().tab.get() == IslandTab::quickControls) {
        island.fold(true);
        return;
    }
    island.openQuickControls();
}

}  // namespace

std::vector<ShortcutRoute> programShortcutRoutes(const platform::PlatformPorts& ports) {
    using S = ShortcutSettings;
    std::vector<ShortcutRoute> routes = assistantShortcutRoutes(
        sharedAssistantPanelController(ports), AssistantCoordinator::panel());
    const std::vector<ShortcutRoute> others = {
        {"meetingRecord", &S::meetingRecordShortcut,
         [] { islandParts().meetingOpenings.toggleMeetingRecording(); }},
        {"askBar", &S::askBarShortcut, islandShortcut(IslandShortcut::askBar)},
        {"quickPanel", &S::quickPanelShortcut, toggleQuickControls},
        {"island", &S::islandShortcut, islandShortcut(IslandShortcut::island)},
        // The settings window is not built yet: its shortcut keeps its keys.
        {"openSettings", &S::openSettingsShortcut, {}},
        {"screenshot", &S::screenshotShortcut, islandShortcut(IslandShortcut::screenshot)},
        {"screenshotText", &S::screenshotTextShortcut,
         islandShortcut(IslandShortcut::screenshotText)},
        {"screenRecording", &S::screenRecordingShortcut,
         [] { islandParts().tools.pressScreenRecording(); }},
        {"colorPicker", &S::colorPickerShortcut, [] { islandParts().tools.pickColor(); }},
        {"cameraMirror", &S::cameraMirrorShortcut,
         [] { islandParts().tools.toggleCameraMirror(); }},
        {"microphoneMute", &S::microphoneMuteShortcut,
         [] { islandParts().shortcuts.toggleMicrophoneMute(); }},
    };
    routes.insert(routes.end(), others.begin(), others.end());
    return routes;
}

}  // namespace korvane::app
