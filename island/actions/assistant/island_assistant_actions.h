#pragma once

// IslandAssistantActions: what the dictation, assistant and microphone controls of the island's
// pages, strips and cards ask for: start, stop or cancel a dictation and open Quick Controls; open
// the assistant panel, listen or stop listening in a mode, flip the microphone of the leading
// mode and open the Chat page with its ask bar; mute or unmute the microphone, open its page and
// choose the dictation's input device. Afterwards the island folds as each action asks.
//
// A mode is served by the coordinator of its surface: live answers by the panel's, chat by the
// chat's, meeting notes by the meetings'; listening in live answers or chat happens in the panel.
//
// The island controller owns one over its model, its action stage, the settings, the assistant's
// panel, coordinators and glance, the microphone service and the outside steps; the views reach
// it as IslandAssistantRequests through IslandActions::assistant(). Main thread only.

#include <functional>
#include <optional>

#include "dictation/coordinator/recording_coordinator.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_opener.h"

namespace korvane {

class AssistantCoordinatorControls;
class AssistantPanelController;
class IslandActionStage;
class IslandAssistantGlance;
class IslandModel;
class MicrophoneService;
struct DictationSettings;

// The services the actions call; each outlives them.
struct IslandAssistantServices {
    AssistantPanelController& panel;
    AssistantCoordinatorControls& panelCoordinator;
    AssistantCoordinatorControls& chatCoordinator;
    AssistantCoordinatorControls& meetingsCoordinator;
    IslandAssistantGlance& glance;
    MicrophoneService& microphone;
};

// The steps outside these actions. An empty field does nothing (the state question answers idle).
struct IslandAssistantEffects {
    // The dictation coordinator's state, and its start and stop (as in IslandToolEffects).
    std::function<RecordingCoordinator::State()> dictationState;
    std::function<void()> beginPlainDictation;
    std::function<void(bool finish)> stopDictation;
    // The Meetings page's openings (IslandMeetingOpenings); none: nothing opens.
    IslandMeetingOpener* meetings = nullptr;
};

class IslandAssistantActions final : public IslandAssistantRequests {
public:
    IslandAssistantActions(IslandModel& model, IslandActionStage& stage,
                           DictationSettings& settings, IslandAssistantServices services,
                           IslandAssistantEffects effects);
    IslandAssistantActions(const IslandAssistantActions&) = delete;
    IslandAssistantActions& operator=(const IslandAssistantActions&) = delete;

    void dictation(IslandDictationAction action) override;
    // Open, listen and stop do nothing without a mode.
    void assistant(const IslandAssistantAction& action) override;
    void microphone(const IslandMicrophoneAction& action) override;

private:
    AssistantCoordinatorControls& coordinatorFor(AssistantMode mode);
    RecordingCoordinator::State dictationState() const;
    // From peek or expanded, fold unless pinned.
    void foldOpenUnlessPinned();
    void showPanelAndFold();

    IslandModel& model_;
    IslandActionStage& stage_;
    DictationSettings& settings_;
    IslandAssistantServices services_;
    IslandAssistantEffects effects_;
};

}  // namespace korvane
