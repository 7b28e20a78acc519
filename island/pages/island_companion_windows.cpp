#include "island/pages/island_companion_windows.h"

#include "assistant/ask_bar/ask_bar_controller.h"
#include "core/scheduling/scheduler.h"
#include "island/island_model.h"
#include "island/pages/island_companion_stage.h"
#include "island/pages/island_reminders_window_controller.h"

namespace korvane {

namespace {

double fadeSeconds(bool animated) {
    return animated ? IslandCompanionWindows::kFadeSeconds : 0;
}

// The ask bar and the Reminders window take their timing as a delay, none when they show at once.
std::optional<double> revealDelay(bool animated) {
    if (!animated)
        return std::nullopt;
    return IslandCompanionWindows::kFadeSeconds;
}

}  // namespace

IslandCompanionWindows::IslandCompanionWindows(
    const IslandModel& model, IslandCompanionStage& stage, IslandCompanionWindowControllers windows,
    IslandMeetingsWindowController::WorkspaceMaker meetingsWorkspace, Scheduler& mainQueue)
    : model_(model),
      stage_(stage),
      windows_(windows),
      meetingsWorkspace_(std::move(meetingsWorkspace)),
      mainQueue_(mainQueue) {
    windows_.askBar.onFinish = [this](AskFinish) { windowFinished(); };
    windows_.meetings.onFinish = [this](IslandMeetingsFinish) { windowFinished(); };
    windows_.reminders.onFinish = [this](IslandRemindersFinish) { windowFinished(); };
}

IslandCompanionWindows::~IslandCompanionWindows() {
    windows_.askBar.onFinish = nullptr;
    windows_.meetings.onFinish = nullptr;
    windows_.reminders.onFinish = nullptr;
}

void IslandCompanionWindows::updateCompanionWindows(bool animated) {
    updateAskBar(animated);
    updateMeetingsPanel(animated);
    updateRemindersPanel(animated);
}

void IslandCompanionWindows::updateAttachedWindows() {
    updateAskBar(false);
    updateMeetingsPanel(false);
}

void IslandCompanionWindows::closeCompanionWindows() {
    windows_.askBar.close();
    dismissIslandMeetingsPanel();
    windows_.reminders.dismiss();
}

bool IslandCompanionWindows::companionWindowIsKey() const {
    return windows_.askBar.isKey() || windows_.meetings.isKey() || windows_.reminders.isKey();
}

void IslandCompanionWindows::openChat(bool animated) {
    if (!stage_.started())
        return;
    const bool alreadyShowed = stage_.presentation() == IslandPresentation::expanded &&
                               model_.tab.get() == IslandTab::chat;
    stage_.openTab(IslandTab::chat, animated);
    if (stage_.presentation() == IslandPresentation::expanded) {
        presentAskBarWithKeyboard(!alreadyShowed);
        return;
    }
    // The island is still on its way (a move between displays hides it first).
    chatRecheck_ =
        mainQueue_.after(seconds(kChatRecheckSeconds), [this] { presentAskBarWithKeyboard(true); });
}

std::optional<Rect> IslandCompanionWindows::companionFrame(IslandTab page) const {
    if (stage_.presentation() != IslandPresentation::expanded || model_.tab.get() != page ||
        !stage_.panelFrame())
        return std::nullopt;
    return model_.metrics.get().pageFrame(page);
}

void IslandCompanionWindows::updateAskBar(bool animated) {
    if (const auto frame = companionFrame(IslandTab::chat))
        windows_.askBar.present(*frame, false, revealDelay(animated));
    else
        windows_.askBar.close();
}

void IslandCompanionWindows::updateMeetingsPanel(bool animated) {
    if (const auto frame = companionFrame(IslandTab::meetings)) {
        windows_.meetings.showInIsland(meetingsWorkspace_, *frame, false, fadeSeconds(animated),
                                       !animated);
    } else {
        dismissIslandMeetingsPanel();
    }
}

void IslandCompanionWindows::dismissIslandMeetingsPanel() {
    if (windows_.meetings.placement == IslandMeetingsWindowController::Placement::island)
        windows_.meetings.dismiss();
}

void IslandCompanionWindows::updateRemindersPanel(bool animated) {
    if (const auto frame = companionFrame(IslandTab::reminders))
        windows_.reminders.present(*frame, revealDelay(animated));
    else
        windows_.reminders.dismiss();
}

void IslandCompanionWindows::presentAskBarWithKeyboard(bool animated) {
    if (const auto frame = companionFrame(IslandTab::chat))
        windows_.askBar.present(*frame, true, revealDelay(animated));
}

void IslandCompanionWindows::windowFinished() {
    if (isOpen(stage_.presentation()))
        foldUnlessPinned(model_, stage_);
}

}  // namespace korvane
