#include "island/strip/island_strip_actions.h"

#include "capture/recording/selector/screen_recording_selector.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/actions/island_action_stage.h"
#include "island/capture/island_capture_stage.h"
#include "island/island_model.h"
#include "island/strip/island_strip_choice.h"
#include "island/strip/island_strip_stage.h"
#include "settings/island/island_settings.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/timer/timer_service.h"

namespace korvane {

IslandStripActions::IslandStripActions(IslandModel& model, const IslandSettings& settings,
                                       IslandStripServices services, IslandCaptureStage& island,
                                       IslandActionStage& actions, IslandStripStage& strip)
    : model_(model),
      settings_(settings),
      services_(services),
      island_(island),
      actions_(actions),
      strip_(strip) {}

std::optional<IslandDisplay> IslandStripActions::compactDisplay() const {
    if (island_.presentation() != IslandPresentation::compact) {
        return std::nullopt;
    }
    return island_.activeDisplay();
}

void IslandStripActions::stripClicked() {
    if (const auto display = compactDisplay()) {
        openFromStrip(*display);
    }
}

bool IslandStripActions::captureBeingSetUp() const {
    // A whole-screen capture needs no choosing, so its strip stays live.
    const ScreenshotService::Status status = services_.screenshots.status.get();
    return services_.recordingSelector.isSelecting() ||
           (status.kind == ScreenshotService::Status::Kind::capturing &&
            status.mode != ScreenshotMode::screen);
}

void IslandStripActions::openFromStrip(const IslandDisplay& display) {
    if (captureBeingSetUp() || services_.colorPicker.isPicking.get()) {
        return;
    }
    const auto content = strip_.stripContent();
    // The activity's own peek is not an opening of the island: no full-screen window holds it.
    if (islandStripAnswersWithPeek(content, services_.timer.standing())) {
        island_.showIsland(IslandPresentation::peek, display, true, true);
        return;
    }
    if (!settings_.islandShowOverFullScreen.get() && island_.isFullScreen(display)) {
        return;
    }
    if (content == IslandStripContent::download) {
        model_.show(IslandTab::downloads);
    }
    island_.showIsland(IslandPresentation::expanded, display, true, true);
}

void IslandStripActions::stripHovered() {
    if (!settings_.islandHoverToOpen.get()) {
        return;
    }
    if (const auto display = compactDisplay()) {
        strip_.armStripDwell(*display, strip_.stripFrame());
    }
}

void IslandStripActions::expandIsland() {
    if (const auto display = island_.activeDisplay()) {
        model_.show(IslandTab::home);
        island_.showIsland(IslandPresentation::expanded, *display, false, true);
    }
}

void IslandStripActions::appsDragging(bool on) {
    actions_.setDraggingOut(on);
}

void IslandStripActions::moveIsland() {
    strip_.setMovingIsland(settings_.islandPosition.get() == IslandPosition::free);
}

}  // namespace korvane
