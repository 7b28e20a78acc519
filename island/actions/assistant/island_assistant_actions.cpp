#include "island/actions/assistant/island_assistant_actions.h"

#include <utility>

#include "assistant/coordinator/assistant_coordinator_controls.h"
#include "assistant/coordinator/island_assistant_glance.h"
#include "assistant/panel/assistant_panel_controller.h"
#include "island/actions/island_action_stage.h"
#include "island/island_model.h"
#include "settings/dictation/dictation_settings.h"
#include "tools/system/microphone_service.h"

namespace korvane {

IslandAssistantActions::IslandAssistantActions(IslandModel& model, IslandActionStage& stage,
                                               DictationSettings& settings,
                                               IslandAssistantServices services,
                                               IslandAssistantEffects effects)
    : model_(model),
      stage_(stage),
      settings_(settings),
      services_(services),
      effects_(std::move(effects)) {}

void IslandAssistantActions::foldOpenUnlessPinned() {
    if (isOpen(stage_.presentation()))
        foldUnlessPinned(model_, stage_);
}

RecordingCoordinator::State IslandAssistantActions::dictationState() const {
    return effects_.dictationState ? effects_.dictationState() : RecordingCoordinator::State::idle;
}

void IslandAssistantActions::dictation(IslandDictationAction action) {
    using State = RecordingCoordinator::State;
    const auto stop = [this](bool finish) {
        if (dictationState() == State::recording && effects_.stopDictation)
            effects_.stopDictation(finish);
    };
    switch (action) {
        case IslandDictationAction::toggle:
            if (dictationState() == State::idle) {
                if (effects_.beginPlainDictation)
                    effects_.beginPlainDictation();
                return;
            }
            return stop(true);  // nothing while the text is being made
        case IslandDictationAction::stop:
            return stop(true);
        case IslandDictationAction::cancel:
            stop(false);  // the recording is thrown away
            return foldFromPeek(stage_);
        case IslandDictationAction::quickControls:
            if (stage_.started())
                stage_.openQuickControls();
            return;
    }
}

AssistantCoordinatorControls& IslandAssistantActions::coordinatorFor(AssistantMode mode) {
    switch (mode) {
        case AssistantMode::meetingNotes:
            return services_.meetingsCoordinator;
        case AssistantMode::chat:
            return services_.chatCoordinator;
        case AssistantMode::liveAnswers:
            break;
    }
    return services_.panelCoordinator;
}

void IslandAssistantActions::showPanelAndFold() {
    services_.panel.show();
    foldOpenUnlessPinned();
}

void IslandAssistantActions::assistant(const IslandAssistantAction& action) {
    using Kind = IslandAssistantAction::Kind;
    switch (action.kind) {
        case Kind::open:
            if (!action.mode)
                return;
            if (*action.mode == AssistantMode::meetingNotes) {
                if (effects_.meetings)
                    effects_.meetings->openMeetings(
                        IslandMeetingFocus{IslandMeetingFocus::Recording{}},
                        /*preferActiveDisplay=*/true);
                return;
            }
            return showPanelAndFold();
        case Kind::listen: {
            if (!action.mode)
                return;
            if (*action.mode == AssistantMode::meetingNotes) {
                if (effects_.meetings)
                    effects_.meetings->startMeetingNotes();
                return;
            }
            services_.panel.show();
            // The panel listens for live answers and chat alike.
            AssistantCoordinatorControls& coordinator = services_.panelCoordinator;
            coordinator.switchMode(*action.mode);
            coordinator.startCapture();
            return foldOpenUnlessPinned();
        }
        case Kind::stop:
            if (!action.mode)
                return;
            coordinatorFor(*action.mode).stopCapture(*action.mode);
            return foldFromPeek(stage_);
        case Kind::togglePanel:
            if (services_.panel.isShown())
                return services_.panel.hide();
            return showPanelAndFold();
        case Kind::toggleMicrophone: {
            const std::optional<AssistantMode> leading = services_.glance.leadingMode();
            AssistantCoordinatorControls& coordinator =
                coordinatorFor(leading.value_or(AssistantMode::liveAnswers));
            coordinator.setMicMuted(!coordinator.isMicMuted.get());
            return;
        }
        case Kind::ask:
            if (stage_.started())
                stage_.openChat(/*animated=*/true);
            return;
    }
}

void IslandAssistantActions::microphone(const IslandMicrophoneAction& action) {
    using Kind = IslandMicrophoneAction::Kind;
    switch (action.kind) {
        case Kind::toggleMute:
            return services_.microphone.toggleMute();
        case Kind::showPage:
            return stage_.openTab(IslandTab::microphone, /*preferActiveDisplay=*/true);
        case Kind::selectForDictation:
            // The setting stores itself under "inputDeviceUID" as it is set.
            return settings_.inputDeviceUID.set(action.deviceID);
    }
}

}  // namespace korvane
