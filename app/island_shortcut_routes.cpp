#include "app/island_shortcut_routes.h"

#include "island/island_controller.h"
#include "island/island_components.h"
#include "island/island_model.h"
#include "settings/shortcut_settings.h"

namespace korvane::app {

namespace {

// The island's own action for a shortcut that belongs to it.
std::function<void()> islandShortcutAction(FindIsland island, IslandShortcut shortcut) {
    return [island = std::move(island), shortcut] { island().components().shortcuts.handle(shortcut); };
}

void toggleQuickControls(IslandController& island) {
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

std::vector<ShortcutRoute> islandPageShortcutRoutes(FindIsland island) {
    using S = ShortcutSettings;
    return {
        {"meetingRecord", &S::meetingRecordShortcut,
         [island] { island().components().meetingOpenings.toggleMeetingRecording(); }},
        {"askBar", &S::askBarShortcut, islandShortcutAction(island, IslandShortcut::askBar)},
        {"quickPanel", &S::quickPanelShortcut, [island] { toggleQuickControls(island()); }},
        {"island", &S::islandShortcut, islandShortcutAction(island, IslandShortcut::island)},
    };
}

std::vector<ShortcutRoute> islandToolShortcutRoutes(FindIsland island) {
    using S = ShortcutSettings;
    return {
        {"screenshot", &S::screenshotShortcut,
         islandShortcutAction(island, IslandShortcut::screenshot)},
        {"screenshotText", &S::screenshotTextShortcut,
         islandShortcutAction(island, IslandShortcut::screenshotText)},
        {"screenRecording", &S::screenRecordingShortcut,
         [island] { island().components().tools.pressScreenRecording(); }},
        {"colorPicker", &S::colorPickerShortcut, [island] { island().components().tools.pickColor(); }},
        {"cameraMirror", &S::cameraMirrorShortcut,
         [island] { island().components().tools.toggleCameraMirror(); }},
        {"microphoneMute", &S::microphoneMuteShortcut,
         [island] { island().components().shortcuts.toggleMicrophoneMute(); }},
    };
}

}  // namespace korvane::app
