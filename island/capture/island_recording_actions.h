#pragma once

// IslandRecordingActions: the callbacks through which the recording views (the record menu, the
// recording card, peek, strip and result) report what the user chose. islandRecordingActions()
// fills them from the island's actions: start, stop, pause, discard, use and dismiss go to the
// capture requests (IslandCaptureActions), as does the folder a failure shows; the drag goes to
// the island's drag requests, and the privacy page and the folder setting to the settings
// requests. Each callback looks its handler up when it runs, so once the controller is gone it
// does nothing. Cheap to copy. Main thread.

#include <filesystem>
#include <functional>
#include <string>

#include "capture/recording/screen_recording_values.h"
#include "island/actions/island_page_actions.h"

namespace korvane {

struct IslandActions;

struct IslandRecordingActions {
    // Only while idle: closes the menus, steps aside and records in `mode`.
    std::function<void(ScreenRecordingMode)> start;
    // Stops and saves.
    std::function<void()> stop;
    std::function<void()> togglePause;
    // Stops without saving.
    std::function<void()> discard;
    // `fileUrl`: the recording's file URL (or its path).
    std::function<void(const std::string& fileUrl, IslandRecordingUse)> use;
    std::function<void()> dismiss;
    std::function<void()> dragBegan;
    // `accepted`: the drop was accepted.
    std::function<void(bool accepted)> dragEnded;
    // The failure's ways on: the screen-capture privacy page; the recordings' folder setting;
    // the folder itself (`folder`: its path) in the file manager.
    std::function<void()> openPrivacySettings;
    std::function<void()> openFolderSettings;
    std::function<void(const std::filesystem::path& folder)> showFolder;
};

IslandRecordingActions islandRecordingActions(const IslandActions& actions);

}  // namespace korvane
