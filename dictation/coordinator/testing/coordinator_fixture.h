#pragma once

// CoordinatorFixture: a RecordingCoordinator over sims and stand-ins, for the coordinator's tests,
// on the environment every coordinator test builds (coordinator_test_environment.h): the
// stand-in transcriber, insertion and text passes (coordinator_stand_ins.h), the real selection
// service over the accessibility and keyboard sims, the reminders sim, and shortcut targets that
// record their calls. Everything runs on a manual main queue. Test code only.

#include <gtest/gtest.h>

#include <set>

#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_stand_ins.h"
#include "dictation/coordinator/testing/coordinator_test_environment.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/hud/testing/hud_panel_probe.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/translation/translation_result.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/accessibility_sim.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/input/synthetic_keyboard_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/reminders/testing/reminders_service_harness.h"

namespace korvane::testing {

class CoordinatorFixture : public ::testing::Test {
protected:
    using State = RecordingCoordinator::State;

    CoordinatorFixture()
        : settings_(harness_.load()),
          recorder_(audio_, queue()),
          transcription_({queue(), queue(), [this](ModelEngine) { return transcriber_; },
                          [this](ModelEngine) -> Executor& { return queue(); }}) {
        audio_.inputEngine()->setDevice(1, {16000.0, 1, platform::AudioSampleType::float32, true});
        audio_.inputEngine()->setDefaultDevice(1);
        accessibility_.frontmost = platform::AccessibleApplication{42, "org.example.Editor"};
        RecordingCoordinatorEnvironment environment = world_.environment();
        environment.speechModel = [this](std::string_view) { return model_; };
        environment.translateDictation =
            [this](std::string text, std::string code,
                   std::function<void(Result<std::optional<std::string>>)> done) {
                translation_.calls.emplace_back(text, code);
                queue().post([this, done = std::move(done)] { done(translation_.result); });
            };
        environment.engineReady = [this](std::string_view id) {
            return readyEngines_.count(std::string(id)) > 0;
        };
        environment.speechModelInstalled = [this](ModelEngine) { return modelInstalled_; };
        environment.playSound = [this](bool start) { sounds_.push_back(start ? "start" : "end"); };
        environment.frontmostProcess = [this]() -> std::optional<int> {
            if (accessibility_.frontmost)
                return accessibility_.frontmost->pid;
            return std::nullopt;
        };
        environment.readSelection = [this](std::function<void(dictation::SelectionRead)> done) {
            if (selectionOverride_)
                done(*selectionOverride_);
            else
                selection_.readSelection(std::move(done));
        };
        environment.correctSelection =
            [this](std::string text, std::function<void(std::optional<PassOutcome>)> done) {
                correction_.answer(queue(), {std::move(text)}, std::move(done));
            };
        environment.editSelection = [this](std::string text, std::string instruction,
                                           std::function<void(std::optional<PassOutcome>)> done) {
            editLabels_.push_back(indicator_.style.get().label);
            edit_.answer(queue(), {std::move(text), std::move(instruction)}, std::move(done));
        };
        environment.reminders = &reminders_;
        environment.shortcutTargets = recordingTargets();
        environment.makeHudPanel = hudPanel_.makePanel();
        coordinator_ = std::make_unique<RecordingCoordinator>(std::move(environment));
        coordinator_->onOpenSettings = [this](SettingsDestination destination) {
            openedSettings_.push_back(destination);
        };
        for (const char* name : {"korvane.didCorrectSelection", "korvane.didEditSelection",
                                 "korvane.didTranslateSelection"})
            observed_.push_back(notifications_.observe(
                name, [this](const Notification& posted) { posted_.push_back(posted.name); }));
    }

    // The translation card and the island's reminder surfaces record what reaches them.
    ShortcutTargets recordingTargets() {
        ShortcutTargets targets;
        targets.showReminderReceipt = [this](const ReminderItem& reminder) {
            calls_.push_back("showReminderReceipt " + reminder.title);
            return islandTakesReceipts_;
        };
        targets.showRemindersPage = [this] {
            if (islandRunning_)
                calls_.push_back("openIsland Reminders");
        };
        targets.showTranslationResult = [this](const TranslationResult& card) {
            translationCards_.push_back(card);
        };
        return targets;
    }

    ManualScheduler& queue() { return harness_.mainQueue; }

    // Presses the dictation shortcut, speaks `samples` samples, and presses it again.
    void dictate(std::size_t samples = 16000) {
        coordinator_->hotKeys().onToggle();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        audio_.inputEngine()->deliverFloat(std::vector<float>(samples, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onToggle();
        queue().runPending();
    }

    // Speaks `transcript` into the running recording and stops it with processing.
    void speakAndStop(std::string transcript) {
        transcriber_->liveResult = std::move(transcript);
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->stopRecording(true);
        queue().runPending();
    }

    // A focused field whose whole text is selected.
    void selectText(std::string text) {
        auto field = std::make_shared<platform::SimTextField>();
        field->text = std::move(text);
        field->selection = {0, static_cast<std::int64_t>(field->text.size())};
        accessibility_.systemFocus = field;
    }

    void focusField(std::string text) {
        auto field = std::make_shared<platform::SimTextField>();
        field->text = std::move(text);
        const auto end = static_cast<std::int64_t>(field->text.size());
        field->selection = {end, 0};
        accessibility_.systemFocus = field;
    }

    testing::SettingsHarness harness_;
    AppSettings& settings_;
    platform::AudioSystemSim audio_;
    AudioRecorder recorder_;
    std::shared_ptr<StandInTranscriber> transcriber_ = std::make_shared<StandInTranscriber>();
    TranscriptionService transcription_;
    platform::ScreensSim screens_;
    korvane::testing::HudPanelProbe hudPanel_;
    platform::AccessibilitySim accessibility_;
    platform::KeyEventTapSim tap_;
    platform::PasteboardSim pasteboard_;
    RecordingInsertion insertion_;
    CoordinatorTestEnvironment world_{{queue(), settings_, recorder_, transcription_, tap_,
                                       pasteboard_, accessibility_, screens_, insertion_}};
    HistoryStore& history_ = world_.history;
    StatsStore& stats_ = world_.stats;
    VocabularyStore& vocabulary_ = world_.vocabulary;
    DictationIndicator& indicator_ = world_.indicator;
    NotificationCenter& notifications_ = world_.notifications;
    SpeechModelChoice model_{ModelEngine::pocketSphinx, "PocketSphinx", true, true};
    std::vector<std::string> sounds_;
    std::set<std::string> readyEngines_;
    bool modelInstalled_ = true;
    platform::SyntheticKeyboardSim keyboard_{&pasteboard_};
    dictation::SelectionService selection_{accessibility_, keyboard_, pasteboard_, queue()};
    std::optional<dictation::SelectionRead> selectionOverride_;
    StandInPass correction_;
    StandInPass edit_;
    std::vector<std::string> editLabels_;
    StandInTranslation translation_;
    korvane::testing::RemindersServiceHarness remindersHarness_;
    RemindersService& reminders_ = *remindersHarness_.service;

    // The reminders store at `standing`, as the service reads it on its next load.
    void setReminderAccess(ReminderAccessStanding standing) {
        using Authorization = platform::ReminderStoreAuthorization;
        remindersHarness_.store.setAuthorization(
            standing == ReminderAccessStanding::granted      ? Authorization::fullAccess
            : standing == ReminderAccessStanding::restricted ? Authorization::restricted
            : standing == ReminderAccessStanding::denied     ? Authorization::denied
                                                             : Authorization::notDetermined);
        remindersHarness_.load();
    }
    std::vector<std::string> calls_;
    bool islandRunning_ = false;
    bool islandTakesReceipts_ = false;
    std::vector<TranslationResult> translationCards_;
    std::vector<SettingsDestination> openedSettings_;
    std::vector<std::string> posted_;
    std::vector<Subscription> observed_;
    std::unique_ptr<RecordingCoordinator> coordinator_;
};

}  // namespace korvane::testing
