#include "island/island_controller_stage.h"

#include "island/island_controller.h"
#include "island/island_controller_parts.h"
#include "island/notices/island_escape_watch.h"
#include "island/presentation/island_presentation_engine.h"
#include "settings/app_settings.h"

namespace korvane {

IslandControllerStage::IslandControllerStage(IslandController& controller)
    : IslandModelNoticeStage(controller.model()), controller_(controller) {}

bool IslandControllerStage::started() const {
    return controller_.hasStarted();
}

IslandPresentation IslandControllerStage::presentation() const {
    return controller_.presentationEngine().state();
}

void IslandControllerStage::fold() {
    controller_.presentationEngine().fold(true);
}

void IslandControllerStage::foldWithoutAnimation() {
    controller_.presentationEngine().fold(false);
}

std::optional<IslandDisplay> IslandControllerStage::activeDisplay() const {
    return controller_.presentationEngine().activeDisplay();
}

std::optional<IslandDisplay> IslandControllerStage::activeScreenDisplay() const {
    return controller_.activeScreenDisplay();
}

std::vector<IslandDisplay> IslandControllerStage::displays() const {
    return controller_.presentationEngine().displays();
}

bool IslandControllerStage::isFullScreen(const IslandDisplay& display) const {
    return controller_.parts().fullScreen.isFullScreen(display);
}

Point IslandControllerStage::pointerLocation() const {
    return controller_.pointerLocation();
}

void IslandControllerStage::showNoticePresentation(const IslandDisplay& display) {
    controller_.presentationEngine().show(IslandPresentation::notice, display, false, true);
}

void IslandControllerStage::evaluateCompactHoverAfter(double seconds) {
    controller_.presentationEngine().evaluateCompactHoverAfter(seconds);
}

void IslandControllerStage::hideFromCapture() {
    controller_.parts().screenSharing.hideFromCapture();
}

Subscription IslandControllerStage::watchEscapeKey(std::function<bool()> onEscape) {
    return korvane::watchEscapeKey(controller_.environment().eventMonitors, std::move(onEscape));
}

bool IslandControllerStage::post(const IslandNotice& notice) {
    return controller_.post(notice);
}

void IslandControllerStage::openTab(IslandTab tab, bool preferActiveDisplay) {
    controller_.open(tab, preferActiveDisplay);
}

void IslandControllerStage::open(IslandTab tab, bool preferActiveDisplay) {
    controller_.open(tab, preferActiveDisplay);
}

void IslandControllerStage::openQuickControls() {
    controller_.openQuickControls();
}

void IslandControllerStage::openChat(bool animated) {
    controller_.openChat(animated);
}

void IslandControllerStage::setDraggingOut(bool dragging) {
    controller_.presentationEngine().setDraggingOut(dragging);
}

void IslandControllerStage::showFocusOutcome(const FocusOutcome& outcome) {
    controller_.parts().reports.show(outcome);
}

void IslandControllerStage::setColorReturnsTo(std::optional<IslandDisplay> display) {
    controller_.parts().handBack.setReturnsTo(IslandCaptureKind::color, std::move(display));
}

void IslandControllerStage::startRecording(ScreenRecordingMode mode) {
    controller_.startRecording(mode);
}

void IslandControllerStage::show(IslandPresentation presentation, const IslandDisplay& display,
                                 bool entered, bool animated) {
    controller_.presentationEngine().show(presentation, display, entered, animated);
}

void IslandControllerStage::linger(double seconds) {
    controller_.parts().linger.linger(seconds);
}

void IslandControllerStage::endKeyboardCaptures() {
    controller_.endKeyboardCaptures();
}

void IslandControllerStage::showPromptPeek(const IslandDisplay& display) {
    controller_.presentationEngine().show(IslandPresentation::peek, display, false, true);
}

void IslandControllerStage::updateSharing() {
    controller_.parts().screenSharing.updateSharing();
}

void IslandControllerStage::setOpensOnMeeting(bool opensOnMeeting) {
    controller_.presentationEngine().setOpensOnMeeting(opensOnMeeting);
}

std::uint64_t IslandControllerStage::generation() const {
    return controller_.presentationEngine().generation();
}

const IslandHover& IslandControllerStage::hover() const {
    return controller_.presentationEngine().hover();
}

void IslandControllerStage::resetHover() {
    controller_.presentationEngine().resetHover();
}

bool IslandControllerStage::isDraggingOut() const {
    return controller_.presentationEngine().isDraggingOut();
}

std::optional<Rect> IslandControllerStage::panelFrame() const {
    const auto* panel = controller_.panel();
    return panel ? std::optional<Rect>(panel->frame()) : std::nullopt;
}

void IslandControllerStage::placeFreeIsland(const IslandDisplay& display) {
    IslandPresentationEngine& engine = controller_.presentationEngine();
    engine.setActiveDisplay(display);
    controller_.model().metrics.set(engine.metricsFor(display));
    engine.updateHomeHeight();
    engine.keepFreeIslandOnScreen();
}

void IslandControllerStage::updateAttachedWindows() {
    controller_.parts().companions.updateAttachedWindows();
}

std::optional<IslandStripContent> IslandControllerStage::stripContent() const {
    return controller_.presentationEngine().stripContent();
}

Rect IslandControllerStage::stripFrame() const {
    return controller_.presentationEngine().stripFrame();
}

void IslandControllerStage::armStripDwell(const IslandDisplay& display, Rect frame) {
    controller_.presentationEngine().armStripDwell(display, frame);
}

void IslandControllerStage::setMovingIsland(bool moving) {
    controller_.presentationEngine().setMovingIsland(moving);
}

}  // namespace korvane
