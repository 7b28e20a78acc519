#include "island/capture/island_recording_actions.h"

#include "island/actions/island_actions.h"

namespace korvane {

IslandRecordingActions islandRecordingActions(const IslandActions& actions) {
    IslandRecordingActions recording;
    recording.start = [actions](ScreenRecordingMode mode) {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->startRecording(mode);
    };
    recording.stop = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->stopRecording();
    };
    recording.togglePause = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->togglePause();
    };
    recording.discard = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->discardRecording();
    };
    recording.use = [actions](const std::string& fileUrl, IslandRecordingUse how) {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->useRecording(fileUrl, how);
    };
    recording.dismiss = [actions] {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->dismissRecording();
    };
    recording.dragBegan = [actions] {
        if (IslandDragRequests* drag = actions.drag())
            drag->began();
    };
    recording.dragEnded = [actions](bool accepted) {
        if (IslandDragRequests* drag = actions.drag())
            drag->ended(accepted);
    };
    recording.openPrivacySettings = [actions] {
        if (IslandSettingsRequests* settings = actions.settings())
            settings->openRecordingPrivacy();
    };
    recording.openFolderSettings = [actions] {
        if (IslandSettingsRequests* settings = actions.settings())
            settings->openRecordingFolderSettings();
    };
    recording.showFolder = [actions](const std::filesystem::path& folder) {
        if (IslandCaptureRequests* captures = actions.captures())
            captures->showRecordingFolder(folder);
    };
    return recording;
}

}  // namespace korvane
