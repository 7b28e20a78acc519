// The island around the presentation engine (IslandPresentationHooks): each step in one line that
// names the component which carries it out.

#include "island/island_components.h"

#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/island_services.h"
#include "platform/windows/island_panel_window.h"
#include "tools/battery/battery_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/music/now_playing_service.h"
#include "tools/timer/timer_service.h"

namespace korvane {

Point IslandComponents::pointerLocation() const {
    return desktop.pointerLocation();
}

bool IslandComponents::leftButtonHeld() const {
    return desktop.leftButtonHeld();
}

IslandActivity IslandComponents::activity() const {
    return readIslandActivity(activitySources);
}

std::vector<IslandDisplay> IslandComponents::detectDisplays() const {
    return desktop.displays();
}

std::optional<Rect> IslandComponents::activeScreenFrame() const {
    return desktop.activeScreenFrame();
}

void IslandComponents::rebuildRidudWindows() {
    screenSharing.rebuildRidudWindows();
}

void IslandComponents::updateRidudWindowVisibility() {
    screenSharing.updateRidudWindowVisibility();
}

void IslandComponents::updateRidudCarries() {
    reactions.updateRidudCarries();
}

void IslandComponents::preparePanel() {
    panel.prepare();
}

bool IslandComponents::panelVisible() const {
    return panel.isVisible();
}

std::optional<Rect> IslandComponents::panelFrame() const {
    return panel.frame();
}

void IslandComponents::setPanelFrame(Rect frame) {
    panel.setFrame(frame);
}

void IslandComponents::setPanelInputArea(Rect area) {
    panel.setInputArea(area);
}

void IslandComponents::orderPanelFront() {
    panel.orderFront();
}

void IslandComponents::orderPanelOut() {
    panel.orderOut();
}

void IslandComponents::updateSharingVisibility() {
    screenSharing.updateSharing();
}

void IslandComponents::islandTornDown() {
    screenSharing.islandTornDown();
}

void IslandComponents::updateCompanionWindows(bool animated) {
    companions.updateCompanionWindows(animated);
}

void IslandComponents::updateAttachedWindows() {
    companions.updateAttachedWindows();
}

void IslandComponents::closeCompanionWindows() {
    companions.closeCompanionWindows();
}

bool IslandComponents::companionWindowIsKey() const {
    return companions.companionWindowIsKey();
}

void IslandComponents::openFromStrip(const IslandDisplay& display) {
    strip.openFromStrip(display);
}

void IslandComponents::cancelNoticeExpiry() {
    notices.cancelExpiry();
}

void IslandComponents::dropPendingNotices() {
    notices.dropPendingNotices();
}

void IslandComponents::refreshBattery() {
    services_.battery.refresh();
}

void IslandComponents::setNowPlayingPollRate(NowPlayingPollRate rate) {
    services_.nowPlaying.setPollRate(rate);
}

void IslandComponents::stopRinging() {
    services_.timer.stopRinging();
}

void IslandComponents::endCapturePreviews() {
    linger.cancel();
    // A fold dismisses what the captures left on show, so the next hover opens the island rather
    // than an old result's peek; each service publishes only when it had a preview.
    if (services_.screenshot.preview.get())
        services_.screenshot.dismissPreview();
    if (services_.recorder.preview.get())
        services_.recorder.dismissPreview();
    if (services_.colorPicker.preview.get())
        services_.colorPicker.clearPreview();
}

void IslandComponents::settleFreePosition() {
    mover.settleFreePosition();
}

void IslandComponents::applyServiceActivity() {
    reactions.applyServiceActivity();
}

void IslandComponents::endKeyboardCaptures() {
    reactions.endKeyboardCaptures();
}

bool IslandComponents::colorPickRunning() const {
    return services_.colorPicker.isPicking.get();
}

void IslandComponents::endStickyNotice() {
    notices.endStickyNotice();
}

bool IslandComponents::installMonitors() {
    return monitors.install();
}

void IslandComponents::presentationChanged(IslandPresentation) {
    notices.presentationApplied(engine.state());
}

}  // namespace korvane
