#include "app/shortcuts/island_shortcut_routes.h"

#include "island/island_components.h"
#include "island/island_controller.h"
#include "island/island_model.h"

namespace korvane::app {

namespace {

// The island's own action for a shortcut that belongs to it.
std::function<void()> islandShortcutAction(FindIsland island, IslandShortcut shortcut) {
    return [island = std::move(island), shortcut] {
        island().components().shortcuts.handle(shortcut);
    };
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
    // Opened from the keyboard, it folds on Escape.
    island.model().foldsOnEscape.set(true);
}

}  // namespace

std::vector<ShortcutRoute> islandPageShortcutRoutes(FindIsland island) {
    using Owner = ShortcutOwner::Kind;
    return {
        {Owner::meetingRecord,
         [island] { island().components().meetingOpenings.toggleMeetingRecording(); }},
        {Owner::askBar, islandShortcutAction(island, IslandShortcut::askBar)},
        {Owner::quickPanel, [island] { toggleQuickControls(island()); }},
        {Owner::island, islandShortcutAction(island, IslandShortcut::island)},
    };
}

std::vector<ShortcutRoute> islandToolShortcutRoutes(FindIsland island) {
    using Owner = ShortcutOwner::Kind;
    return {
        {Owner::screenshot, islandShortcutAction(island, IslandShortcut::screenshot)},
        {Owner::screenshotText, islandShortcutAction(island, IslandShortcut::screenshotText)},
        {Owner::screenRecording, [island] { island().components().tools.pressScreenRecording(); }},
        {Owner::colorPicker, [island] { island().components().tools.pickColor(); }},
        {Owner::cameraMirror, [island] { island().components().tools.toggleCameraMirror(); }},
        {Owner::microphoneMute,
         [island] { island().components().shortcuts.toggleMicrophoneMute(); }},
    };
}

}  // namespace korvane::app
