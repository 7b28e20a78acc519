#include "island/actions/assistant/island_assistant_actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/assistant_panel_controller_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "settings/testing/settings_fixture.h"
#include "tools/system/testing/microphone_service_sim.h"

namespace korvane {
namespace {

using Log = std::vector<std::string>;
using Presentation = IslandPresentation;
using AssistantKind = IslandAssistantAction::Kind;
using RecordingCoordinatorState = RecordingCoordinator::State;

// The Meetings page's openings, written into `outside` ("openMeetings recording kept").
class AssistantMeetingOpenerLog final : public IslandMeetingOpener {
public:
    explicit AssistantMeetingOpenerLog(std::vector<std::string>& outside) : outside_(outside) {}
    void openMeetings(const std::optional<IslandMeetingFocus>& focus, bool kept) override {
        const bool recording =
            focus && std::holds_alternative<IslandMeetingFocus::Recording>(focus->value);
        outside_.push_back(std::string("openMeetings ") + (recording ? "recording" : "?") +
                           (kept ? " kept" : ""));
    }
    void startMeetingNotes() override { outside_.push_back("startMeetingNotes"); }

private:
    std::vector<std::string>& outside_;
};

// The assistant actions over sims; the outside steps write into `outside`.
struct AssistantActionsHarness {
    IslandAssistantEffects effects() {
        IslandAssistantEffects made;
        made.dictationState = [this] { return dictation; };
        made.beginPlainDictation = [this] { outside.push_back("begin plain"); };
        made.stopDictation = [this](bool finish) {
            outside.push_back(finish ? "stop finish" : "stop throw away");
        };
        made.meetings = &meetings;
        return made;
    }
    void islandIs(Presentation presentation, bool pinned) {
        stage.shownPresentation = presentation;
        model.isPinned.set(pinned);
    }

    ManualScheduler scheduler;
    testing::SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::AssistantPanelControllerSim panel;
    testing::AssistantCoordinatorSim panelCoordinator;
    testing::AssistantCoordinatorSim chatCoordinator;
    testing::AssistantCoordinatorSim meetingsCoordinator;
    testing::IslandAssistantGlanceSim glance;
    testing::MicrophoneServiceSim microphone;
    RecordingCoordinatorState dictation = RecordingCoordinatorState::idle;
    Log outside;
    AssistantMeetingOpenerLog meetings{outside};
    IslandAssistantActions actions{model, stage, settings,
                                   IslandAssistantServices{panel, panelCoordinator, chatCoordinator,
                                                           meetingsCoordinator, glance, microphone},
                                   effects()};
};

TEST(IslandAssistantActionsTest, DictationActionsFollowTheCoordinatorsState) {
    const struct {
        IslandDictationAction action;
        RecordingCoordinatorState state;
        Presentation presentation;
        Log outside;
        Log stage;
    } cases[] = {
        {IslandDictationAction::toggle,
         RecordingCoordinatorState::idle,
         Presentation::peek,
         {"begin plain"},
         {}},
        {IslandDictationAction::toggle,
         RecordingCoordinatorState::recording,
         Presentation::peek,
         {"stop finish"},
         {}},
        {IslandDictationAction::toggle,
         RecordingCoordinatorState::processing,
         Presentation::peek,
         {},
         {}},
        {IslandDictationAction::stop,
         RecordingCoordinatorState::recording,
         Presentation::peek,
         {"stop finish"},
         {}},
        {IslandDictationAction::stop, RecordingCoordinatorState::idle, Presentation::peek, {}, {}},
        {IslandDictationAction::stop,
         RecordingCoordinatorState::processing,
         Presentation::peek,
         {},
         {}},
        {IslandDictationAction::cancel,
         RecordingCoordinatorState::recording,
         Presentation::peek,
         {"stop throw away"},
         {"fold"}},
        {IslandDictationAction::cancel,
         RecordingCoordinatorState::recording,
         Presentation::expanded,
         {"stop throw away"},
         {}},
        // Cancelling while idle stops nothing but still folds a peeking island.
        {IslandDictationAction::cancel,
         RecordingCoordinatorState::idle,
         Presentation::peek,
         {},
         {"fold"}},
        {IslandDictationAction::cancel,
         RecordingCoordinatorState::processing,
         Presentation::compact,
         {},
         {}},
    };
    for (const auto& c : cases) {
        AssistantActionsHarness test;
        test.islandIs(c.presentation, /*pinned=*/true);
        test.dictation = c.state;
        test.actions.dictation(c.action);
        EXPECT_EQ(test.outside, c.outside);
        EXPECT_EQ(test.stage.steps, c.stage);
    }
}

TEST(IslandAssistantActionsTest, QuickControlsOpenOnlyWhileTheIslandRuns) {
    for (const bool started : {true, false}) {
        AssistantActionsHarness test;
        test.islandIs(Presentation::compact, false);
        test.stage.isStarted = started;
        test.actions.dictation(IslandDictationAction::quickControls);
        EXPECT_EQ(test.stage.steps, started ? Log{"quickControls"} : Log{});
    }
}

TEST(IslandAssistantActionsTest, OpeningAndListeningShowThePanelAndFoldAnOpenUnpinnedIsland) {
    const struct {
        IslandAssistantAction action;
        Log panelCoordinator;
    } cases[] = {
        {{AssistantKind::open, AssistantMode::liveAnswers}, {}},
        {{AssistantKind::open, AssistantMode::chat}, {}},
        {{AssistantKind::listen, AssistantMode::liveAnswers},
         {"switchMode liveAnswers", "startCapture"}},
        // Listening in chat happens in the panel too.
        {{AssistantKind::listen, AssistantMode::chat}, {"switchMode chat", "startCapture"}},
    };
    const struct {
        Presentation presentation;
        bool pinned;
        Log stage;
    } islands[] = {
        {Presentation::expanded, false, {"fold"}},
        {Presentation::peek, false, {"fold"}},
        {Presentation::expanded, true, {}},
        {Presentation::compact, false, {}},
    };
    for (const auto& c : cases) {
        for (const auto& island : islands) {
            AssistantActionsHarness test;
            test.islandIs(island.presentation, island.pinned);
            test.actions.assistant(c.action);
            EXPECT_EQ(test.panel.shows, 1);
            EXPECT_EQ(test.panelCoordinator.calls, c.panelCoordinator);
            EXPECT_EQ(test.chatCoordinator.calls, Log{});
            EXPECT_EQ(test.stage.steps, island.stage);
        }
    }
}

TEST(IslandAssistantActionsTest, MeetingNotesOpenOrStartOnTheMeetingsPage) {
    AssistantActionsHarness test;
    test.islandIs(Presentation::expanded, false);
    test.actions.assistant({AssistantKind::open, AssistantMode::meetingNotes});
    test.actions.assistant({AssistantKind::listen, AssistantMode::meetingNotes});
    EXPECT_EQ(test.outside, (Log{"openMeetings recording kept", "startMeetingNotes"}));
    EXPECT_EQ(test.panel.shows, 0);
    EXPECT_EQ(test.stage.steps, Log{});
}

TEST(IslandAssistantActionsTest, StopEndsTheModeOnItsSurfacesCoordinatorAndFoldsOnlyAPeek) {
    const struct {
        AssistantMode mode;
        Log panel, chat, meetings;
    } cases[] = {
        {AssistantMode::liveAnswers, {"stopCapture liveAnswers"}, {}, {}},
        {AssistantMode::chat, {}, {"stopCapture chat"}, {}},
        {AssistantMode::meetingNotes, {}, {}, {"stopCapture meetingNotes"}},
    };
    for (const auto& c : cases) {
        for (const Presentation presentation : {Presentation::peek, Presentation::expanded}) {
            AssistantActionsHarness test;
            test.islandIs(presentation, /*pinned=*/true);
            test.actions.assistant({AssistantKind::stop, c.mode});
            EXPECT_EQ(test.panelCoordinator.calls, c.panel);
            EXPECT_EQ(test.chatCoordinator.calls, c.chat);
            EXPECT_EQ(test.meetingsCoordinator.calls, c.meetings);
            EXPECT_EQ(test.stage.steps, presentation == Presentation::peek ? Log{"fold"} : Log{});
        }
    }
}

TEST(IslandAssistantActionsTest, ActionsWithoutTheirModeDoNothing) {
    for (const AssistantKind kind :
         {AssistantKind::open, AssistantKind::listen, AssistantKind::stop}) {
        AssistantActionsHarness test;
        test.islandIs(Presentation::peek, false);
        test.actions.assistant({kind, std::nullopt});
        EXPECT_EQ(test.panel.shows, 0);
        EXPECT_EQ(test.panelCoordinator.calls, Log{});
        EXPECT_EQ(test.outside, Log{});
        EXPECT_EQ(test.stage.steps, Log{});
    }
}

TEST(IslandAssistantActionsTest, TogglePanelHidesAnOpenPanelWithoutFolding) {
    AssistantActionsHarness test;
    test.islandIs(Presentation::expanded, false);
    test.panel.shown = true;
    test.actions.assistant({AssistantKind::togglePanel});
    EXPECT_EQ(test.panel.hides, 1);
    EXPECT_EQ(test.stage.steps, Log{});

    test.actions.assistant({AssistantKind::togglePanel});
    EXPECT_EQ(test.panel.shows, 1);
    EXPECT_EQ(test.stage.steps, Log{"fold"});
}

TEST(IslandAssistantActionsTest, ToggleMicrophoneFlipsTheMuteOfTheLeadingModesCoordinator) {
    const struct {
        std::set<AssistantMode> listening;
        int flipped;  // 0 panel, 1 chat, 2 meetings
    } cases[] = {
        {{}, 0},
        {{AssistantMode::liveAnswers}, 0},
        {{AssistantMode::chat}, 1},
        {{AssistantMode::chat, AssistantMode::liveAnswers}, 0},
        {{AssistantMode::chat, AssistantMode::meetingNotes}, 2},
    };
    for (const auto& c : cases) {
        AssistantActionsHarness test;
        test.glance.modes.set(c.listening);
        testing::AssistantCoordinatorSim* coordinators[] = {
            &test.panelCoordinator, &test.chatCoordinator, &test.meetingsCoordinator};
        coordinators[c.flipped]->isMicMuted.set(true);
        test.actions.assistant({AssistantKind::toggleMicrophone});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(coordinators[i]->calls, i == c.flipped ? Log{"setMicMuted false"} : Log{});
    }
}

TEST(IslandAssistantActionsTest, AskOpensTheChatPageAnimatedOnlyWhileTheIslandRuns) {
    for (const bool started : {true, false}) {
        AssistantActionsHarness test;
        test.stage.isStarted = started;
        test.actions.assistant({AssistantKind::ask});
        EXPECT_EQ(test.stage.steps, started ? Log{"chat animated"} : Log{});
    }
}

TEST(IslandAssistantActionsTest, MicrophoneActions) {
    AssistantActionsHarness test;
    test.islandIs(Presentation::compact, false);
    using Mic = IslandMicrophoneAction::Kind;
    test.actions.microphone({Mic::toggleMute});
    test.actions.microphone({Mic::toggleMute});
    EXPECT_EQ(test.microphone.calls, (Log{"mute", "unmute"}));

    test.actions.microphone({Mic::showPage});
    EXPECT_EQ(test.stage.steps, Log{"open microphone kept"});

    test.actions.microphone({Mic::selectForDictation, "alsa_input.usb-headset"});
    EXPECT_EQ(test.settings.inputDeviceUID.get(), "alsa_input.usb-headset");
    EXPECT_EQ(test.settingsHarness.stored("inputDeviceUID"),
              platform::PlistValue(std::string("alsa_input.usb-headset")));
}

}  // namespace
}  // namespace korvane
