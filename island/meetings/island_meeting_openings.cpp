#include "island/meetings/island_meeting_openings.h"

#include <utility>

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_stage.h"
#include "island/notices/island_notice_stage.h"

namespace korvane {

bool islandShowsMeetingsPage(const IslandNoticeStage& stage, const IslandModel& model) {
    return stage.presentation() == IslandPresentation::expanded &&
           model.tab.get() == IslandTab::meetings;
}

IslandMeetingOpenings::IslandMeetingOpenings(IslandModel& model, IslandNoticeStage& stage,
                                             IslandMeetingStage& meetingStage,
                                             AssistantCoordinatorControls& meetingsCoordinator,
                                             IslandAssistantGlance& glance, const Clock& clock,
                                             IslandMeetingOpeningsEffects effects)
    : model_(model),
      stage_(stage),
      meetingStage_(meetingStage),
      coordinator_(meetingsCoordinator),
      clock_(clock),
      effects_(std::move(effects)),
      captures_(glance.meetingCapture.subscribe(
          [this](const std::optional<IslandMeetingAgenda::Capture>& capture) {
              meetingCaptureChanged(capture);
          },
          true)) {}

void IslandMeetingOpenings::meetingCaptureChanged(
    const std::optional<IslandMeetingAgenda::Capture>& capture) {
    if (capture) {
        if (!meetingCaptureRunning_) {
            model_.meetings().focusRecording(clock_.now());
            meetingCaptureRunning_ = true;
        }
        if (capture->sessionID)
            meetingCaptureSession_ = capture->sessionID;
        return;
    }
    if (!meetingCaptureRunning_)
        return;
    model_.meetings().recordingEnded(meetingCaptureSession_);
    meetingCaptureRunning_ = false;
    meetingCaptureSession_.reset();
}

bool IslandMeetingOpenings::isShowingMeetingsPage() const {
    return islandShowsMeetingsPage(stage_, model_);
}

void IslandMeetingOpenings::markOpeningForMeeting() {
    meetingStage_.setOpensOnMeeting(stage_.presentation() != IslandPresentation::expanded);
}

void IslandMeetingOpenings::showRecording() {
    model_.meetings().show(IslandMeetingFocus{IslandMeetingFocus::Recording{}}, clock_.now());
}

void IslandMeetingOpenings::pointAt(const IslandMeetingFocus& focus) {
    model_.meetings().show(focus, effects_.sessionDate, clock_.now());
}

void IslandMeetingOpenings::toggleMeetingRecording() {
    if (coordinator_.captureModes.get().contains(AssistantMode::meetingNotes)) {
        coordinator_.stopCapture(AssistantMode::meetingNotes);
        return;
    }
    coordinator_.startMeetingCapture();
    if (!stage_.started()) {
        showMeetings(IslandMeetingFocus{IslandMeetingFocus::Recording{}});
        return;
    }
    showRecording();
    if (isShowingMeetingsPage())
        return;
    markOpeningForMeeting();
    meetingStage_.open(IslandTab::meetings, false);
}

void IslandMeetingOpenings::startMeetingNotes() {
    coordinator_.startMeetingCapture();
    showRecording();
    if (isShowingMeetingsPage())
        return;
    openMeetings(std::nullopt, true);
}

void IslandMeetingOpenings::openMeetings(const std::optional<IslandMeetingFocus>& focus,
                                         bool preferActiveDisplay) {
    if (!stage_.started())
        return;
    if (focus) {
        pointAt(*focus);
        markOpeningForMeeting();
    }
    meetingStage_.open(IslandTab::meetings, preferActiveDisplay);
}

void IslandMeetingOpenings::showMeetings(const std::optional<IslandMeetingFocus>& focus) {
    if (focus)
        pointAt(*focus);
    if (!stage_.started()) {
        if (effects_.showMeetingsWindow)
            effects_.showMeetingsWindow();
        return;
    }
    if (focus)
        markOpeningForMeeting();
    meetingStage_.open(IslandTab::meetings, false);
}

void IslandMeetingOpenings::openSettings(const SettingsDestination& destination) {
    if (stage_.started())
        stage_.fold();
    if (effects_.openSettings)
        effects_.openSettings(destination);
}

}  // namespace korvane
