// The capture tools of IslandToolActions: screenshot, screen recording, colour picker and camera
// mirror. Apart from cancelling a screenshot countdown, each acts only while the island runs.

#include <optional>
#include <vector>

#include "capture/recording/selector/screen_recording_selector.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/island_model.h"
#include "island/tools/island_camera_mirror_placement.h"
#include "island/tools/island_tool.h"
#include "island/tools/island_tool_actions.h"
#include "island/tools/texts/island_tool_messages.h"
#include "island/tools/island_tool_stage.h"
#include "platform/display/screens.h"
#include "settings/island/island_settings.h"
#include "tools/camera_mirror/camera_mirror_controller.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

// The desktop screen the island describes as `display`; none when no screen matches.
std::optional<platform::Screen> screenOf(const IslandDisplay& display, platform::Screens& screens) {
    const std::vector<platform::Screen> all = screens.screens();
    if (all.empty())
        return std::nullopt;
    const double statusBar = screens.statusBarThickness();
    for (const platform::Screen& screen : all) {
        if (IslandDisplay::fromScreen(screen, all.front().frame, statusBar).frame == display.frame)
            return screen;
    }
    return std::nullopt;
}

}  // namespace

void IslandToolActions::pressScreenshot() {
    ScreenshotService& screenshots = services_.screenshots;
    // A countdown is cancelled even while the island is not running.
    if (screenshots.status.get().kind == ScreenshotService::Status::Kind::countingDown)
        return screenshots.cancel();
    if (!stage_.started())
        return;
    model_.closeMenus();
    screenshots.take(ScreenshotMode::selection, std::nullopt);
}

void IslandToolActions::pressScreenRecording() {
    if (!stage_.started())
        return;
    ScreenRecordingService& recorder = services_.recorder;
    switch (recorder.status.get().kind) {
        case ScreenRecordingService::Status::Kind::countingDown:
            return recorder.cancelCountdown();
        case ScreenRecordingService::Status::Kind::recording:
            return recorder.stop();
        case ScreenRecordingService::Status::Kind::idle:
            if (services_.recordingSelector.isSelecting())
                return services_.recordingSelector.close();
            return stage_.startRecording(ScreenRecordingMode::area);
        case ScreenRecordingService::Status::Kind::finishing:
            return;
    }
}

void IslandToolActions::pickColor() {
    if (!services_.colorPicker.isAvailable())
        return toast(toolNotAvailableMessage(islandToolTitle(IslandTool::colorPicker)));
    if (!stage_.started() || services_.colorPicker.isPicking.get())
        return;
    model_.closeMenus();
    releaseKeyboardCaptures();
    const bool open = isOpen();
    // A pinned open island comes back where it was once the pick ends.
    stage_.setColorReturnsTo(open && model_.isPinned.get() ? stage_.activeDisplay() : std::nullopt);
    if (open)
        stage_.foldWithoutAnimation();
    services_.colorPicker.pick();
}

void IslandToolActions::toggleCameraMirror() {
    CameraMirrorController& mirror = services_.cameraMirror;
    if (mirror.isShowing.get())
        return mirror.hide();
    if (!mirror.isAvailable())
        return toast(toolNotAvailableMessage(islandToolTitle(IslandTool::cameraMirror)));
    if (!stage_.started())
        return;
    model_.closeMenus();
    const std::vector<IslandDisplay> displays = stage_.displays();
    IslandCameraMirrorSituation situation;
    situation.presentation = stage_.presentation();
    situation.isPinned = model_.isPinned.get();
    situation.activeDisplay = stage_.activeDisplay();
    situation.displays = displays;
    situation.pointer = stage_.pointerLocation();
    situation.activeScreenDisplay = stage_.activeScreenDisplay();
    situation.position = settings_.islandPosition.get();
    situation.metrics = model_.metrics.get();
    situation.tab = model_.tab.get();
    const std::optional<IslandCameraMirrorPlacement> placement = cameraMirrorPlacement(situation);
    if (!placement)
        return;
    mirror.show(screenOf(placement->display, services_.screens), placement->anchor);
    if (isOpen() && !placement->islandStaysOpen)
        stage_.fold();
}

}  // namespace korvane
