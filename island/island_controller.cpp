#include "island/island_controller.h"

#include <utility>

#include "core/program_instance.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/make_island_actions.h"
#include "island/island_components.h"
#include "island/island_features.h"
#include "island/island_model.h"
#include "island/presentation/island_desktop.h"
#include "island/presentation/island_presentation_engine.h"
#include "meetings/countdown/meeting_countdown_controller.h"

namespace korvane {

IslandController& IslandController::shared() {
    return ProgramInstance<IslandController>::get("IslandController::shared()");
}

IslandController::IslandController(IslandEnvironment environment, IslandServices services)
    : environment_(environment),
      services_(services),
      model_(std::make_unique<IslandModel>(
          IslandMetrics::make(IslandDesktop::firstDisplay(environment.screens),
                              IslandShapeStyle::ridud, 0, 0, true),
          environment.mainQueue)),
      self_(std::make_shared<IslandController*>(this)) {
    // The components read the page actions only once a panel is made, after they are filled in.
    components_ = std::make_unique<IslandComponents>(environment_, services_, *model_, actions_,
                                                     onOpenSettings, hasSettingsAt);
    actions_ = makeActions();
}

IslandController::~IslandController() {
    *self_ = nullptr;
    // The countdown outlives the island: it must not show on a prompt that is gone.
    if (components_ && services_.meetingCountdown.surface == &components_->meetingPrompt)
        services_.meetingCountdown.surface = nullptr;
    components_.reset();
}

bool IslandController::hasStarted() const {
    return components_->monitors.installed();
}

void IslandController::claimKeysAgain() {
    // The services' switches are applied again as they stand: a grab already held stays, one
    // that was refused is asked for once more.
    if (isSetUp())
        components_->reactions.applyServiceActivity();
}

IslandPresentationEngine& IslandController::presentationEngine() {
    return components_->engine;
}

const IslandPresentationEngine& IslandController::presentationEngine() const {
    return components_->engine;
}

platform::IslandPanelWindow* IslandController::preparePanel() {
    return components_->panel.prepare();
}

platform::IslandPanelWindow* IslandController::panel() const {
    return components_->panel.window();
}

void IslandController::releasePanel() {
    components_->panel.release();
}

void IslandController::replacePanel(platform::WindowSharingType type) {
    components_->panel.replace(type);
}

void IslandController::updateFeatures() {
    // Song recognition is never offered: this desktop has no song-recognition service.
    model_->features.set({IslandFeatures::weatherEntitled(), false});
}

void IslandController::openIsland() {
    components_->opener.openIsland();
}

void IslandController::open(IslandTab tab, bool preferActiveDisplay) {
    components_->opener.open(tab, preferActiveDisplay);
}

void IslandController::openQuickControls() {
    components_->opener.openQuickControls();
}

void IslandController::openChat(bool animated) {
    components_->companions.openChat(animated);
}

void IslandController::showMeetings(std::optional<IslandMeetingFocus> focus) {
    components_->meetingOpenings.showMeetings(focus);
}

IslandActions IslandController::makeActions() {
    IslandComponents& c = *components_;
    return makeIslandActions({.links = c.links,
                              .tools = c.tools,
                              .clips = c.clips,
                              .downloads = c.downloads,
                              .wallpapers = c.wallpapers,
                              .dragOut = c.dragOut,
                              .strip = c.strip,
                              .remindersPage = c.remindersPage,
                              .reminderNotices = c.reminderNotices,
                              .notices = c.notices,
                              .displays = c.displayActions,
                              .captures = c.captureActions,
                              .assistant = c.assistantActions,
                              .meetings = c.meetingActions},
                             self_);
}

void IslandController::fold(bool animated) {
    components_->engine.fold(animated);
}

void IslandController::hide(bool animated) {
    components_->engine.hide(animated);
}

bool IslandController::post(const IslandNotice& notice) {
    return taken(components_->notices.post(notice));
}

void IslandController::keepDisplayOff(std::uint32_t displayID) {
    components_->displayActions.keepOff(displayID);
}

void IslandController::showMeetingsWindowAlone() {
    components_->showMeetingsWindowAlone();
}

IslandMeetingsWorkspace IslandController::meetingsWorkspace(
    IslandMeetingsWindowController::Placement placement) {
    return components_->meetingsWorkspace(placement);
}

}  // namespace korvane
