#include "island/island_stage.h"

#include "island/capture/island_capture_actions.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/capture/island_capture_linger.h"
#include "island/island_model.h"
#include "island/island_reactions.h"
#include "island/monitors/island_full_screen_check.h"
#include "island/monitors/island_pointer_monitors.h"
#include "island/notices/island_escape_watch.h"
#include "island/notices/island_notice_queue.h"
#include "island/pages/island_companion_windows.h"
#include "island/presentation/island_desktop.h"
#include "island/presentation/island_opener.h"
#include "island/presentation/island_panel.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/presentation/sharing/island_screen_sharing.h"
#include "island/tools/texts/island_reports.h"

namespace korvane {

IslandStage::IslandStage(const Island& island, const Carriers& carriers)
    : IslandModelNoticeStage(island.model), island_(island), carriers_(carriers) {}

bool IslandStage::started() const {
    return island_.monitors.installed();
}

IslandPresentation IslandStage::presentation() const {
    return island_.engine.state();
}

void IslandStage::fold() {
    island_.engine.fold(true);
}

void IslandStage::foldWithoutAnimation() {
    island_.engine.fold(false);
}

std::optional<IslandDisplay> IslandStage::activeDisplay() const {
    return island_.engine.activeDisplay();
}

std::optional<IslandDisplay> IslandStage::activeScreenDisplay() const {
    return island_.desktop.activeScreenDisplay();
}

std::vector<IslandDisplay> IslandStage::displays() const {
    return island_.engine.displays();
}

bool IslandStage::isFullScreen(const IslandDisplay& display) const {
    return island_.fullScreen.isFullScreen(display);
}

Point IslandStage::pointerLocation() const {
    return island_.desktop.pointerLocation();
}

void IslandStage::showNoticePresentation(const IslandDisplay& display) {
    island_.engine.show(IslandPresentation::notice, display, false, true);
}

void IslandStage::evaluateCompactHoverAfter(double seconds) {
    island_.engine.evaluateCompactHoverAfter(seconds);
}

void IslandStage::hideFromCapture() {
    island_.screenSharing.hideFromCapture();
}

Subscription IslandStage::watchEscapeKey(std::function<bool()> onEscape) {
    return korvane::watchEscapeKey(island_.eventMonitors, std::move(onEscape));
}

bool IslandStage::post(const IslandNotice& notice) {
    return taken(carriers_.notices.post(notice));
}

void IslandStage::openTab(IslandTab tab, bool preferActiveDisplay) {
    island_.opener.open(tab, preferActiveDisplay);
}

void IslandStage::open(IslandTab tab, bool preferActiveDisplay) {
    island_.opener.open(tab, preferActiveDisplay);
}

void IslandStage::openQuickControls() {
    island_.opener.openQuickControls();
}

void IslandStage::openChat(bool animated) {
    carriers_.companions.openChat(animated);
}

void IslandStage::setDraggingOut(bool dragging) {
    island_.engine.setDraggingOut(dragging);
}

void IslandStage::showFocusOutcome(const FocusOutcome& outcome) {
    carriers_.reports.show(outcome);
}

void IslandStage::setColorReturnsTo(std::optional<IslandDisplay> display) {
    carriers_.handBack.setReturnsTo(IslandCaptureKind::color, std::move(display));
}

void IslandStage::startRecording(ScreenRecordingMode mode) {
    carriers_.captureActions.startRecording(mode);
}

void IslandStage::showIsland(IslandPresentation presentation, const IslandDisplay& display,
                             bool entered, bool animated) {
    island_.engine.show(presentation, display, entered, animated);
}

void IslandStage::linger(double seconds) {
    carriers_.linger.linger(seconds);
}

void IslandStage::endKeyboardCaptures() {
    carriers_.reactions.endKeyboardCaptures();
}

bool IslandStage::allowsAppearance(const IslandDisplay& display, bool showOverFullScreen) {
    return island_.fullScreen.allowsAppearance(display, showOverFullScreen);
}

void IslandStage::showTimerPeek(const IslandDisplay& display) {
    island_.engine.show(IslandPresentation::peek, display, false, true);
}

void IslandStage::showPromptPeek(const IslandDisplay& display) {
    island_.engine.show(IslandPresentation::peek, display, false, true);
}

void IslandStage::updateSharing() {
    island_.screenSharing.updateSharing();
}

void IslandStage::setOpensOnMeeting(bool opensOnMeeting) {
    island_.engine.setOpensOnMeeting(opensOnMeeting);
}

std::uint64_t IslandStage::generation() const {
    return island_.engine.generation();
}

const IslandPointerHistory& IslandStage::hover() const {
    return island_.engine.hover();
}

void IslandStage::resetHover() {
    island_.engine.resetHover();
}

bool IslandStage::isDraggingOut() const {
    return island_.engine.isDraggingOut();
}

std::optional<Rect> IslandStage::panelFrame() const {
    return island_.panel.frame();
}

void IslandStage::placeFreeIsland(const IslandDisplay& display) {
    IslandPresentationEngine& engine = island_.engine;
    engine.setActiveDisplay(display);
    island_.model.metrics.set(engine.metricsFor(display));
    engine.updateHomeHeight();
    engine.keepFreeIslandOnScreen();
}

void IslandStage::updateAttachedWindows() {
    carriers_.companions.updateAttachedWindows();
}

std::optional<IslandStripContent> IslandStage::stripContent() const {
    return island_.engine.stripContent();
}

Rect IslandStage::stripFrame() const {
    return island_.engine.stripFrame();
}

void IslandStage::armStripDwell(const IslandDisplay& display, Rect frame) {
    island_.engine.armStripDwell(display, frame);
}

void IslandStage::setMovingIsland(bool moving) {
    island_.engine.setMovingIsland(moving);
}

}  // namespace korvane
