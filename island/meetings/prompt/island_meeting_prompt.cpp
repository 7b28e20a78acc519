#include "island/meetings/prompt/island_meeting_prompt.h"

#include "island/meetings/island_meeting_alerts.h"
#include "island/meetings/island_meeting_stage.h"
#include "island/island_model.h"
#include "island/notices/island_notice_stage.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "settings/island/island_settings.h"

namespace korvane {

bool islandCanShowMeetingPrompt(const IslandNoticeStage& stage, const IslandSettings& settings) {
    return stage.started() && settings.islandMeetingPromptsEnabled.get() &&
           settings.islandPosition.get() != IslandPosition::free;
}

IslandMeetingPrompt::IslandMeetingPrompt(IslandModel& model, IslandNoticeStage& stage,
                                         IslandMeetingStage& meetingStage, IslandSettings& settings,
                                         MeetingCountdownController& countdown,
                                         IslandMeetingAlerts& alerts)
    : model_(model),
      stage_(stage),
      meetingStage_(meetingStage),
      settings_(settings),
      countdown_(countdown),
      alerts_(alerts),
      promptsEnabled_(settings.islandMeetingPromptsEnabled.subscribe(
          [this](bool enabled) { promptsEnabledChanged(enabled); })) {}

bool IslandMeetingPrompt::canShowMeetingPrompt() const {
    return islandCanShowMeetingPrompt(stage_, settings_);
}

bool IslandMeetingPrompt::isOpenOrPeeking() const {
    const IslandPresentation presentation = stage_.presentation();
    return presentation == IslandPresentation::peek || presentation == IslandPresentation::expanded;
}

bool IslandMeetingPrompt::showMeetingPrompt() {
    if (!canShowMeetingPrompt())
        return false;
    const bool active = model_.meetingPromptActive.get();
    if (active && isOpenOrPeeking())
        return true;
    if (!active && stage_.presentation() == IslandPresentation::expanded) {
        // The open island shows the prompt in place; the page stays.
        stage_.hideFromCapture();
        model_.animate(kIslandSpringC, [&] { model_.meetingPromptActive.set(true); });
        return true;
    }
    const std::optional<IslandDisplay> display = stage_.activeScreenDisplay();
    if (!display)
        return false;
    if (!settings_.islandShowOverFullScreen.get() && stage_.isFullScreen(*display))
        return false;
    model_.meetingPromptActive.set(true);
    meetingStage_.showPromptPeek(*display);
    return true;
}

void IslandMeetingPrompt::endMeetingPrompt() {
    if (!model_.meetingPromptActive.get())
        return;
    if (stage_.presentation() == IslandPresentation::expanded) {
        model_.animate(kIslandSpringC, [&] { model_.meetingPromptActive.set(false); });
        meetingStage_.updateSharing();
        return;
    }
    model_.meetingPromptActive.set(false);
    if (stage_.presentation() != IslandPresentation::peek) {
        meetingStage_.updateSharing();
        return;
    }
    stage_.fold();
    // A pointer still resting where the prompt was may open the island again.
    if (!isOpenOrPeeking())
        stage_.evaluateCompactHoverAfter(kHoverRecheckSeconds);
}

void IslandMeetingPrompt::post(const IslandMeetingAlert& meetingAlert) {
    alerts_.post(meetingAlert);
}

void IslandMeetingPrompt::releaseMeetingPrompt() {
    if (!model_.meetingPromptActive.get())
        return;
    model_.meetingPromptActive.set(false);
    if (!countdown_.isOnSurface)
        return;
    countdown_.isOnSurface = false;
    if (countdown_.countdown || countdown_.pendingHide)
        countdown_.show(false);
}

void IslandMeetingPrompt::promptsEnabledChanged(bool enabled) {
    if (enabled || !model_.meetingPromptActive.get())
        return;
    if (stage_.presentation() == IslandPresentation::expanded) {
        model_.animate(kIslandSpringC, [&] { releaseMeetingPrompt(); });
        return;
    }
    releaseMeetingPrompt();
    if (stage_.presentation() == IslandPresentation::peek)
        meetingStage_.foldWithoutAnimation();
}

}  // namespace korvane
