#include "dictation/coordinator/recording_coordinator.h"

#include <gtest/gtest.h>

#include <set>

#include "core/notification_center.h"
#include "core/testing/temp_folder.h"
#include "core/uuid.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/history/history_store.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/sim/accessibility_sim.h"
#include "platform/sim/audio_system_sim.h"
#include "platform/sim/key_event_tap_sim.h"
#include "platform/sim/pasteboard_sim.h"
#include "platform/sim/synthetic_keyboard_sim.h"
#include "settings/default_shortcuts.h"
#include "settings/statistics/stats_store.h"
#include "settings/testing/settings_fixture.h"
#include "tools/reminders/testing/reminders_service_sim.h"

namespace korvane {
namespace {

using State = RecordingCoordinator::State;

// A streaming transcriber answering what the test sets.
class StandInTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    Result<std::string> transcribe(std::span<const float> samples, std::string_view) override {
        batchSamples = samples.size();
        return batchResult;
    }
    Result<void> prewarm() override {
        ++prewarms;
        return {};
    }
    StreamingTranscribing* streaming() override { return this; }
    Result<void> startLiveSession(LiveTextCallback) override {
        fed = 0;
        return {};
    }
    void feed(std::span<const float> block) override { fed += block.size(); }
    Result<std::string> finishLiveSession() override { return liveResult; }
    void cancelLiveSession() override { ++cancels; }

    Result<std::string> liveResult = std::string("hello world");
    Result<std::string> batchResult = std::string("batch text");
    std::size_t fed = 0;
    std::optional<std::size_t> batchSamples;
    int cancels = 0;
    int prewarms = 0;
};

// Records each insertion; answers `result`.
class RecordingInsertion final : public TextInsertion {
public:
    std::optional<CaretContext> ownFieldCaretContext() override { return own; }
    Result<void> insert(const std::string& text, int deleteBefore, bool, bool) override {
        inserted.push_back(text);
        deletes.push_back(deleteBefore);
        return result;
    }

    std::optional<CaretContext> own;
    std::vector<std::string> inserted;
    std::vector<int> deletes;
    Result<void> result;
};

// A text pass (correction, spoken edit) that records its inputs and answers `outcome` one turn
// of the main queue later, after running `beforeAnswer`.
struct StandInPass {
    std::vector<std::vector<std::string>> calls;
    std::optional<PassOutcome> outcome;
    std::function<void()> beforeAnswer;

    void answer(Scheduler& queue, std::vector<std::string> inputs,
                std::function<void(std::optional<PassOutcome>)> done) {
        calls.push_back(std::move(inputs));
        queue.post([this, done = std::move(done)] {
            if (beforeAnswer)
                beforeAnswer();
            done(outcome);
        });
    }
};

// The translation pass: records (text, language code) and answers `result` a turn later.
struct StandInTranslation {
    std::vector<std::pair<std::string, std::string>> calls;
    Result<std::optional<std::string>> result = std::optional<std::string>("Hola");
};

class RecordingCoordinatorTest : public ::testing::Test {
protected:
    RecordingCoordinatorTest()
        : settings_(harness_.load()),
          recorder_(audio_, queue()),
          transcription_({queue(), queue(),
                          [this](ModelEngine) { return transcriber_; },
                          [this](ModelEngine) -> Executor& { return queue(); }}),
          paths_(folder_.path()),
          history_(paths_, settings_.historyRetention, queue()),
          stats_(paths_, queue()),
          vocabulary_(paths_, queue()),
          indicator_(queue()),
          caretReader_(accessibility_) {
        audio_.inputEngine()->setDevice(1, {16000.0, 1, platform::AudioSampleType::float32, true});
        audio_.inputEngine()->setDefaultDevice(1);
        accessibility_.frontmost = platform::AccessibleApplication{42, "org.example.Editor"};
        coordinator_ = std::make_unique<RecordingCoordinator>(RecordingCoordinatorEnvironment{
            .mainQueue = queue(),
            .settings = settings_,
            .recorder = recorder_,
            .transcription = transcription_,
            .keyEventTap = tap_,
            .pasteboard = pasteboard_,
            .caretReader = caretReader_,
            .insertion = insertion_,
            .history = history_,
            .stats = stats_,
            .vocabulary = vocabulary_,
            .indicator = indicator_,
            .notifications = notifications_,
            .speechModel = [this](std::string_view) { return model_; },
            .frontmostApplication = [this]() -> std::optional<std::string> {
                if (accessibility_.frontmost)
                    return accessibility_.frontmost->name;
                return std::nullopt;
            },
            .cleanUpDictation = {},
            .translateDictation =
                [this](std::string text, std::string code,
                       std::function<void(Result<std::optional<std::string>>)> done) {
                    translation_.calls.emplace_back(text, code);
                    queue().post([this, done = std::move(done)] { done(translation_.result); });
                },
            .engineReady = [this](std::string_view id) { return readyEngines_.count(std::string(id)) > 0; },
            .speechModelInstalled = [this](ModelEngine) { return modelInstalled_; },
            .keyboardAccessTrusted = {},
            .playSound = [this](bool start) { sounds_.push_back(start ? "start" : "end"); },
            .frontmostProcess = [this]() -> std::optional<int> {
                if (accessibility_.frontmost)
                    return accessibility_.frontmost->pid;
                return std::nullopt;
            },
            .readSelection =
                [this](std::function<void(dictation::SelectionRead)> done) {
                    if (selectionOverride_)
                        done(*selectionOverride_);
                    else
                        selection_.readSelection(std::move(done));
                },
            .correctSelection =
                [this](std::string text, std::function<void(std::optional<PassOutcome>)> done) {
                    correction_.answer(queue(), {std::move(text)}, std::move(done));
                },
            .editSelection =
                [this](std::string text, std::string instruction,
                       std::function<void(std::optional<PassOutcome>)> done) {
                    editLabels_.push_back(indicator_.style.get().label.value_or(""));
                    edit_.answer(queue(), {std::move(text), std::move(instruction)},
                                 std::move(done));
                },
            .reminders = &reminders_,
            .shortcutTargets = recordingTargets(),
        });
        coordinator_->onOpenSettings = [this](SettingsDestination destination) {
            openedSettings_.push_back(destination);
        };
        for (const char* name : {"korvane.didCorrectSelection", "korvane.didEditSelection",
                                 "korvane.didTranslateSelection", "korvane.quickControlsDidShow"})
            observed_.push_back(notifications_.observe(
                name, [this](const Notification& posted) { posted_.push_back(posted.name); }));
    }

    // Every forwarded action records its name (and argument) in `calls_`.
    ShortcutTargets recordingTargets() {
        auto record = [this](std::string name) {
            return [this, name] { calls_.push_back(name); };
        };
        ShortcutTargets targets;
        targets.assistantPanelShown = [this] { return assistantPanelShown_; };
        targets.showAssistantPanel = record("showAssistantPanel");
        targets.hideAssistantPanel = record("hideAssistantPanel");
        targets.assistantAnswerNow = record("assistantAnswerNow");
        targets.assistantToggleListening = record("assistantToggleListening");
        targets.islandRunning = [this] { return islandRunning_; };
        targets.islandShowsQuickControls = [this] { return islandOnQuickControls_; };
        targets.openIsland = [this](IslandTab tab) {
            calls_.push_back("openIsland " + islandTabTitle(tab));
        };
        targets.foldIsland = record("foldIsland");
        targets.islandShortcut = [this](IslandShortcutKind kind) {
            calls_.push_back("islandShortcut " + std::to_string(static_cast<int>(kind)));
        };
        targets.toggleMeetingRecording = record("toggleMeetingRecording");
        targets.toggleScreenRecording = record("toggleScreenRecording");
        targets.toggleColorPicker = record("toggleColorPicker");
        targets.toggleCameraMirror = record("toggleCameraMirror");
        targets.toggleMicrophoneMute = record("toggleMicrophoneMute");
        targets.showReminderReceipt = [this](const Reminder& reminder) {
            calls_.push_back("showReminderReceipt " + reminder.draft.title);
            return islandTakesReceipts_;
        };
        targets.showSettingsWindow = record("showSettingsWindow");
        targets.cancelColorPick = [this] {
            calls_.push_back("cancelColorPick");
            return colorPickRunning_;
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
    testing::TempFolder folder_;
    platform::PathsSim paths_;
    HistoryStore history_;
    StatsStore stats_;
    VocabularyStore vocabulary_;
    DictationIndicator indicator_;
    platform::AccessibilitySim accessibility_;
    CaretReader caretReader_;
    platform::KeyEventTapSim tap_;
    platform::PasteboardSim pasteboard_;
    NotificationCenter notifications_;
    RecordingInsertion insertion_;
    SpeechModelChoice model_{ModelEngine::appleSpeech, "Speech Analyzer", true, true};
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
    korvane::testing::RemindersServiceSim reminders_;
    std::vector<std::string> calls_;
    bool assistantPanelShown_ = false;
    bool islandRunning_ = false;
    bool islandOnQuickControls_ = false;
    bool islandTakesReceipts_ = false;
    bool colorPickRunning_ = false;
    std::vector<TranslationResult> translationCards_;
    std::vector<SettingsDestination> openedSettings_;
    std::vector<std::string> posted_;
    std::vector<Subscription> observed_;
    std::unique_ptr<RecordingCoordinator> coordinator_;
};

TEST_F(RecordingCoordinatorTest, ADictationFromShortcutToCaretIsTypedOnceAndKeptInTheHistory) {
    settings_.voiceCommandsEnabled.set(true);
    coordinator_->start();
    focusField("Dear Ann.");
    transcriber_->liveResult = std::string("thanks for the notes period");

    dictate(32000);

    EXPECT_EQ(transcriber_->fed, 32000u) << "every captured block reached the live session";
    EXPECT_FALSE(transcriber_->batchSamples) << "the live text was used";
    ASSERT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_EQ(insertion_.inserted[0], " Thanks for the notes.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_EQ(coordinator_->lastTranscription.get(), "thanks for the notes.");
    EXPECT_EQ(sounds_, (std::vector<std::string>{"start", "end"}));
    ASSERT_EQ(history_.records.get().size(), 1u);
    const TranscriptionRecord& record = history_.records.get().front();
    EXPECT_EQ(record.text, "thanks for the notes.");
    EXPECT_EQ(record.rawText, "thanks for the notes period");
    EXPECT_DOUBLE_EQ(record.duration, 2.0);
    EXPECT_EQ(record.modelName, "Speech Analyzer");
    EXPECT_TRUE(std::filesystem::exists(history_.fileURL()));
    ASSERT_EQ(stats_.days.get().size(), 1u);
    EXPECT_EQ(stats_.days.get()[0].words, 4);
    EXPECT_EQ(stats_.days.get()[0].sessions, 1);
    EXPECT_DOUBLE_EQ(stats_.days.get()[0].seconds, 2.0);
    EXPECT_TRUE(std::filesystem::exists(stats_.fileURL()));
}

TEST_F(RecordingCoordinatorTest, StatisticsCountTheFinalWordsWhateverTheHistorySays) {
    settings_.historyEnabled.set(false);
    settings_.voiceCommandsEnabled.set(false);
    coordinator_->start();
    struct Case {
        std::string transcript;
        std::int64_t words;
    };
    const std::vector<Case> cases = {
        {"one two\nthree\tfour", 4},
        {"?!", 1},
        {"  spaced   out  ", 2},
        {"   ", 0},  // a transcript of spaces ends as no speech: nothing counted
    };
    std::int64_t total = 0;
    for (const auto& c : cases) {
        transcriber_->liveResult = c.transcript;
        dictate();
        total += c.words;
        const std::int64_t counted = stats_.days.get().empty() ? 0 : stats_.days.get()[0].words;
        EXPECT_EQ(counted, total) << c.transcript;
    }
    EXPECT_EQ(stats_.days.get()[0].sessions, 3);
    EXPECT_TRUE(history_.records.get().empty());
}

TEST_F(RecordingCoordinatorTest, AnEmptyLiveTextFallsBackToOneBatchAndABatchErrorIsShown) {
    coordinator_->start();
    transcriber_->liveResult = std::string();
    dictate();
    EXPECT_EQ(transcriber_->batchSamples, std::optional<std::size_t>(16000));
    ASSERT_EQ(insertion_.inserted.size(), 1u);

    transcriber_->batchResult = fail("asr", "The speech model could not be loaded.");
    dictate();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_EQ(coordinator_->statusMessage.get(), "The speech model could not be loaded.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);

    transcriber_->batchResult = std::string();
    dictate();
    EXPECT_EQ(coordinator_->statusMessage.get(), "No speech detected.");
    EXPECT_EQ(history_.records.get().size(), 1u) << "only the dictation that gave text";
}

TEST_F(RecordingCoordinatorTest, TheSpokenDiscardCommandTypesNothingOnlyWhenCommandsAreOn) {
    coordinator_->start();
    transcriber_->liveResult = std::string("scratch that");
    settings_.voiceCommandsEnabled.set(true);
    dictate();
    EXPECT_TRUE(insertion_.inserted.empty());
    EXPECT_EQ(coordinator_->statusMessage.get(), "Dictation discarded.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);

    settings_.voiceCommandsEnabled.set(false);
    dictate();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
}

TEST_F(RecordingCoordinatorTest, TextThatCouldNotBeTypedStaysOnTheClipboardAndTheStatusSaysSo) {
    coordinator_->start();
    insertion_.result = fail("xtest", "The focused window went away.");
    dictate();
    EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType), "hello world");
    EXPECT_EQ(coordinator_->statusMessage.get(),
              "The text could not be typed; it is on the clipboard.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_EQ(history_.records.get().size(), 1u) << "the dictation is kept in the history too";
}

TEST_F(RecordingCoordinatorTest, EscapeDiscardsTheRecordingAndAPressWhileBusyIsIgnored) {
    coordinator_->start();
    coordinator_->hotKeys().onToggle();
    queue().runPending();
    audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.2f));
    queue().runPending();
    ASSERT_TRUE(coordinator_->hotKeys().shouldConsumeEscape());
    coordinator_->hotKeys().onEscape();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_EQ(transcriber_->cancels, 1);
    EXPECT_TRUE(insertion_.inserted.empty());
    EXPECT_FALSE(coordinator_->hotKeys().shouldConsumeEscape());

    coordinator_->hotKeys().onToggle();
    queue().runPending();
    coordinator_->hotKeys().onToggle();  // stops: processing until the queue runs
    ASSERT_EQ(coordinator_->state.get(), State::processing);
    coordinator_->hotKeys().onToggle();
    EXPECT_EQ(coordinator_->state.get(), State::processing) << "a press while busy does nothing";
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
}

TEST_F(RecordingCoordinatorTest, SilenceStopsTheRecordingOnlyAfterSpeech) {
    settings_.voiceThresholdEnabled.set(true);
    settings_.voiceThreshold.set(0.1);
    settings_.minSpeechDuration.set(1.0);
    settings_.speechSilenceTimeout.set(2.0);
    coordinator_->start();
    coordinator_->hotKeys().onToggle();
    queue().runPending();
    for (int i = 0; i < 10; ++i) {
        recorder_.level.set(i % 2 ? 0.01f : 0.0f);
        queue().advanceBy(std::chrono::seconds(1));
    }
    EXPECT_EQ(coordinator_->state.get(), State::recording) << "nobody spoke yet";
    recorder_.level.set(0.1f);  // exactly the threshold counts as voice
    queue().advanceBy(std::chrono::milliseconds(1500));
    recorder_.level.set(0.5f);
    queue().advanceBy(std::chrono::seconds(1));
    recorder_.level.set(0.01f);
    EXPECT_EQ(coordinator_->state.get(), State::recording) << "silent for no time yet";
    queue().advanceBy(std::chrono::seconds(2));
    recorder_.level.set(0.02f);
    EXPECT_EQ(coordinator_->state.get(), State::processing);
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
}

TEST_F(RecordingCoordinatorTest, ShortcutReadyFollowsEachInstallationOfTheKeyTap) {
    tap_.refuseInstall(true);
    coordinator_->start();
    EXPECT_FALSE(coordinator_->shortcutReady.get());
    EXPECT_TRUE(coordinator_->accessibilityWatchRunning());
    queue().advanceBy(std::chrono::seconds(3));
    EXPECT_FALSE(coordinator_->shortcutReady.get());

    tap_.refuseInstall(false);
    queue().advanceBy(std::chrono::seconds(1));
    EXPECT_TRUE(coordinator_->shortcutReady.get());
    EXPECT_FALSE(coordinator_->accessibilityWatchRunning());
    EXPECT_TRUE(coordinator_->requestShortcutAccess());

    // A reinstallation that fails is not reported as live shortcuts.
    tap_.refuseInstall(true);
    EXPECT_FALSE(coordinator_->installHotKeysIfTrusted());
    EXPECT_FALSE(coordinator_->shortcutReady.get());
    EXPECT_FALSE(coordinator_->requestShortcutAccess());
    EXPECT_TRUE(coordinator_->accessibilityWatchRunning());

    // Recording a shortcut in the settings takes the tap away meanwhile.
    tap_.refuseInstall(false);
    queue().advanceBy(std::chrono::seconds(1));
    notifications_.post("korvane.shortcutCaptureDidBegin");
    EXPECT_FALSE(tap_.isInstalled());
    notifications_.post("korvane.shortcutCaptureDidEnd");
    EXPECT_TRUE(tap_.isInstalled());
}

TEST_F(RecordingCoordinatorTest, TheCaretMemoryBridgesAnUnreadableCaretUntilOtherInput) {
    coordinator_->start();
    transcriber_->liveResult = std::string("First part.");
    focusField("");
    dictate();
    ASSERT_EQ(insertion_.inserted.back(), "First part.");

    accessibility_.systemFocus.reset();  // the caret can no longer be read
    transcriber_->liveResult = std::string("second part.");
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), " Second part.") << "joined to the remembered tail";

    coordinator_->hotKeys().onForeignInput();
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), "second part.") << "nothing known before the caret";

    dictate();
    accessibility_.frontmost = platform::AccessibleApplication{7, "org.example.Other"};
    dictate();
    EXPECT_EQ(insertion_.inserted.back(), "second part.") << "another application";
}

TEST_F(RecordingCoordinatorTest, ACleanupFailureShowsItsMessageOrTheFallback) {
    coordinator_->start();
    notifications_.post(std::string(kCleanupDidFailNotification), {{"message", "Timed out."}});
    EXPECT_EQ(coordinator_->statusMessage.get(), "Timed out.");
    notifications_.post(std::string(kCleanupDidFailNotification));
    EXPECT_EQ(coordinator_->statusMessage.get(), "Cleanup server unreachable.");
}

TEST_F(RecordingCoordinatorTest, TheSelectionShortcutsFollowTheReadinessOfTheirEngine) {
    readyEngines_ = {"builtin"};
    settings_.cleanupEngineID.set("builtin");
    settings_.translationEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    settings_.correctSelectionEnabled.set(true);
    settings_.editSelectionEnabled.set(true);
    settings_.translateSelectionEnabled.set(true);
    coordinator_->start();
    HotKeyManager& keys = coordinator_->hotKeys();
    EXPECT_TRUE(keys.correct.isEnabled());
    EXPECT_TRUE(keys.editSelection.isEnabled());
    EXPECT_FALSE(keys.translateSelection.isEnabled());

    settings_.cleanupEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_FALSE(keys.correct.isEnabled());
    EXPECT_FALSE(keys.editSelection.isEnabled());
    settings_.cleanupEngineID.set("builtin");
    EXPECT_TRUE(keys.correct.isEnabled());
    settings_.correctSelectionEnabled.set(false);
    EXPECT_FALSE(keys.correct.isEnabled()) << "its switch still decides";
}

TEST_F(RecordingCoordinatorTest, AModelKeptReadyIsLoadedWhenInstalled) {
    settings_.keepModelReady.set(false);
    coordinator_->start();
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 0);
    settings_.keepModelReady.set(true);
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 1);
    settings_.selectedModelID.set("parakeet-ultra-0.6b-int8");
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2);

    modelInstalled_ = false;
    settings_.selectedModelID.set("apple-speech-analyzer");
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2) << "a missing model is not loaded";
    settings_.keepModelReady.set(false);
    settings_.selectedModelID.set("parakeet-ultra-0.6b-int8");
    modelInstalled_ = true;
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2);
}

TEST_F(RecordingCoordinatorTest, AnActionWhoseEngineOrModelIsMissingSaysWhatToDoAndOpensItsPage) {
    using Keys = HotKeyManager;
    const std::string remote = "remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
    struct Row {
        const char* name;
        Keys::Action Keys::*action;
        std::string cleanupEngine;
        std::string translationEngine;
        bool modelDownloaded;
        ReminderAccessStanding reminders;
        std::string message;
        std::optional<std::string> page;
    };
    const auto granted = ReminderAccessStanding::granted;
    const std::vector<Row> rows = {
        {"correct, local", &Keys::onCorrectSelection, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", "cleanup"},
        {"correct, remote", &Keys::onCorrectSelection, remote, "builtin", true, granted,
         "Can't reach the LLM server. Is it running?", "cleanup"},
        {"edit", &Keys::onEditSelectionToggle, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", "cleanup"},
        {"edit, no speech model", &Keys::onEditSelectionHoldBegin, "builtin", "builtin", false,
         granted, "Download Parakeet first.", "speechModel"},
        {"translate selection", &Keys::onTranslateSelection, "builtin", "builtin", true, granted,
         "Download the translation model first.", "translation"},
        {"translated dictation", &Keys::onTranslateToggle, "builtin", remote, true, granted,
         "Can't reach the LLM server. Is it running?", "translation"},
        {"reminder, no speech model", &Keys::onReminderToggle, "builtin", "builtin", false,
         granted, "Download Parakeet first.", "speechModel"},
        {"reminder, not connected", &Keys::onReminderHoldBegin, "builtin", "builtin", true,
         ReminderAccessStanding::denied, "Connect Korvane to Reminders first.", std::nullopt},
    };
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings_.cleanupEngineID.set(row.cleanupEngine);
        settings_.translationEngineID.set(row.translationEngine);
        readyEngines_.clear();  // no engine can run
        model_ = {ModelEngine::parakeetUltra, "Parakeet", row.modelDownloaded, false};
        reminders_.accessStanding.set(row.reminders);
        openedSettings_.clear();
        sounds_.clear();
        selectText("teh text");

        (coordinator_->hotKeys().*row.action)();
        queue().runPending();

        EXPECT_EQ(coordinator_->statusMessage.get(), row.message);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        const std::vector<SettingsDestination> opened =
            row.page ? std::vector<SettingsDestination>{{SettingsPane::dictation, *row.page}}
                     : std::vector<SettingsDestination>{};
        EXPECT_EQ(openedSettings_, opened);
        EXPECT_TRUE(sounds_.empty()) << "nothing started";
        EXPECT_FALSE(recorder_.isRecording.get());
    }
    EXPECT_TRUE(correction_.calls.empty());
    EXPECT_TRUE(translation_.calls.empty());
    EXPECT_TRUE(calls_.empty()) << "the island is not running, so it is not opened";

    islandRunning_ = true;
    coordinator_->beginReminderCapture();
    EXPECT_EQ(calls_, (std::vector<std::string>{"openIsland Reminders"}));
}

TEST_F(RecordingCoordinatorTest, CorrectSelectionReplacesTheSelectionOnlyInTheSameApplication) {
    struct Row {
        const char* name;
        std::optional<dictation::SelectionRead> read;  // none: the selected field is read
        std::optional<PassOutcome> outcome;
        bool switchApplication;
        bool typingFails;
        std::vector<std::string> inserted;
        std::optional<std::string> status;
        std::vector<std::string> sounds;
        bool posted;
    };
    using Read = dictation::SelectionRead;
    const std::string blocked = "The desktop isn't letting Korvane read this app's selection.";
    const std::vector<Row> rows = {
        {"corrected", {}, PassOutcome::success("the text"), false, false, {"the text"},
         std::nullopt, {"start", "end"}, true},
        {"nothing selected", Read{Read::Kind::nothing, ""}, PassOutcome::success("x"), false,
         false, {}, std::nullopt, {}, false},
        {"selection blocked", Read{Read::Kind::blocked, ""}, PassOutcome::success("x"), false,
         false, {}, blocked, {}, false},
        {"nothing to change", {}, std::nullopt, false, false, {}, std::nullopt,
         {"start", "end"}, false},
        {"engine failed", {}, PassOutcome::failure("The request timed out."), false, false, {},
         "The request timed out.", {"start"}, false},
        {"switched apps", {}, PassOutcome::success("the text"), true, false, {},
         "You switched apps — nothing was corrected.", {"start"}, false},
        {"typing failed", {}, PassOutcome::success("the text"), false, true, {"the text"},
         "The text could not be typed; it is on the clipboard.", {"start"}, false},
    };
    readyEngines_ = {"builtin"};
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator_->statusMessage.set(std::nullopt);
        accessibility_.frontmost = platform::AccessibleApplication{42, "org.example.Editor"};
        selectText("teh text");
        selectionOverride_ = row.read;
        correction_ = {};
        correction_.outcome = row.outcome;
        if (row.switchApplication)
            correction_.beforeAnswer = [this] {
                accessibility_.frontmost = platform::AccessibleApplication{7, "org.example.Mail"};
            };
        insertion_.inserted.clear();
        insertion_.result = row.typingFails ? Result<void>(fail("xtest", "Window closed."))
                                            : Result<void>();
        sounds_.clear();
        posted_.clear();

        coordinator_->hotKeys().onCorrectSelection();
        EXPECT_EQ(coordinator_->state.get(), State::processing) << "busy at once";
        coordinator_->hotKeys().onCorrectSelection();  // ignored while busy
        queue().runPending();

        EXPECT_EQ(correction_.calls.size(), row.read ? 0u : 1u);
        if (!row.read) {
            EXPECT_EQ(correction_.calls[0], std::vector<std::string>{"teh text"});
        }
        EXPECT_EQ(insertion_.inserted, row.inserted);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(sounds_, row.sounds);
        EXPECT_EQ(posted_, row.posted ? std::vector<std::string>{"korvane.didCorrectSelection"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        if (row.typingFails) {
            EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType), "the text");
        }
    }
}

TEST_F(RecordingCoordinatorTest, ATranslatedSelectionGoesToTheIslandOrTheCard) {
    struct Row {
        const char* name;
        Result<std::optional<std::string>> result;
        bool islandCarries;
        std::optional<bool> islandAccepts;  // none: the island installed no handler
        bool card;
        bool onClipboard;
        std::optional<std::string> status;
        std::vector<std::string> sounds;
    };
    const std::optional<std::string> translated("Hello friends");
    const std::vector<Row> rows = {
        {"card", translated, false, true, true, false, std::nullopt, {"start", "end"}},
        {"island takes it", translated, true, true, false, true, std::nullopt, {"start", "end"}},
        {"island declines", translated, true, false, true, false, std::nullopt,
         {"start", "end"}},
        {"island without handler", translated, true, std::nullopt, true, false, std::nullopt,
         {"start", "end"}},
        {"failed", fail("translationFailed", "The translation came back empty."), false, true,
         false, false, "The translation came back empty.", {"start"}},
        {"nothing to translate", std::optional<std::string>(), false, true, false, false,
         std::nullopt, {"start"}},
    };
    readyEngines_ = {"builtin"};
    settings_.selectionTranslationTargetLanguage.set("xx");  // no such language: English
    coordinator_->start();
    std::vector<TranslationResult> islandCards;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selectText("Hola amigos");
        pasteboard_.write({{std::string(platform::Pasteboard::kTextType), "earlier"}});
        translation_ = {};
        translation_.result = row.result;
        indicator_.ridudCarries.set(row.islandCarries);
        indicator_.postTranslation = {};
        if (row.islandAccepts)
            indicator_.postTranslation = [&islandCards, accepts = *row.islandAccepts](
                                             const TranslationResult& card) {
                islandCards.push_back(card);
                return accepts;
            };
        translationCards_.clear();
        islandCards.clear();
        sounds_.clear();
        posted_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onTranslateSelection();
        queue().runPending();

        ASSERT_EQ(translation_.calls.size(), 1u);
        EXPECT_EQ(translation_.calls[0], (std::pair<std::string, std::string>{"Hola amigos", "en"}));
        const TranslationResult card{"Hola amigos", "Hello friends", "en"};
        EXPECT_EQ(translationCards_, row.card ? std::vector<TranslationResult>{card}
                                              : std::vector<TranslationResult>{});
        if (row.islandAccepts && row.islandCarries && row.result && row.result.value()) {
            EXPECT_EQ(islandCards, std::vector<TranslationResult>{card});
        }
        EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType),
                  row.onClipboard ? "Hello friends" : "earlier");
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(sounds_, row.sounds);
        const bool translatedText = row.result && row.result.value();
        EXPECT_EQ(posted_, translatedText
                               ? std::vector<std::string>{"korvane.didTranslateSelection"}
                               : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
    }
}

TEST_F(RecordingCoordinatorTest, ASpokenEditAppliesTheInstructionToTheSelection) {
    readyEngines_ = {"builtin"};
    coordinator_->start();
    selectText("see you tomorow");
    edit_.outcome = PassOutcome::success("See you tomorrow.");
    const std::size_t records = history_.records.get().size();

    coordinator_->hotKeys().onEditSelectionToggle();
    EXPECT_EQ(coordinator_->state.get(), State::processing) << "busy while the selection is read";
    queue().runPending();
    ASSERT_EQ(coordinator_->state.get(), State::recording);
    EXPECT_TRUE(indicator_.style.get().editing);
    EXPECT_EQ(sounds_, std::vector<std::string>{"start"});
    transcriber_->liveResult = std::string("  fix the spelling\n");
    audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
    queue().runPending();
    coordinator_->hotKeys().onEditSelectionToggle();  // its own key stops it
    queue().runPending();

    ASSERT_EQ(edit_.calls.size(), 1u);
    EXPECT_EQ(edit_.calls[0], (std::vector<std::string>{"see you tomorow", "fix the spelling"}));
    EXPECT_EQ(editLabels_.back(), "fix the spelling") << "the HUD shows the instruction";
    EXPECT_EQ(insertion_.inserted, std::vector<std::string>{"See you tomorrow."});
    EXPECT_EQ(insertion_.deletes, std::vector<int>{0}) << "the typed text replaces the selection";
    EXPECT_EQ(posted_, std::vector<std::string>{"korvane.didEditSelection"});
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(coordinator_->statusMessage.get());
    EXPECT_EQ(history_.records.get().size(), records) << "an edit is not a dictation";
    EXPECT_FALSE(coordinator_->lastTranscription.get());
}

TEST_F(RecordingCoordinatorTest, ASpokenEditThatGivesNothingSaysWhy) {
    struct Row {
        const char* name;
        std::string transcript;
        std::optional<PassOutcome> outcome;
        bool engineAsked;
        std::vector<std::string> inserted;
        std::optional<std::string> status;
        bool posted;
    };
    const std::vector<Row> rows = {
        {"edited", "shorter", PassOutcome::success("Short."), true, {"Short."}, std::nullopt,
         true},
        {"edited to nothing", "delete it", PassOutcome::success(""), true, {}, std::nullopt,
         true},
        {"engine failed", "shorter", PassOutcome::failure("The request timed out."), true, {},
         "The request timed out.", false},
        {"engine unreachable", "shorter",
         PassOutcome::failure("Can't reach the LLM server. Is it running?"), true, {},
         "Can't reach the LLM server. Is it running?", false},
        {"no usable answer", "shorter", std::nullopt, true, {},
         "Download the cleanup model first.", false},
        {"blank instruction", " \t\n ", PassOutcome::success("x"), false, {},
         "No speech detected.", false},
    };
    readyEngines_ = {"builtin"};
    settings_.voiceCommandsEnabled.set(true);
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selectText("A rather long sentence.");
        edit_ = {};
        edit_.outcome = row.outcome;
        insertion_.inserted.clear();
        posted_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onEditSelectionHoldBegin();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        transcriber_->liveResult = row.transcript;
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onEditSelectionHoldEnd();
        queue().runPending();

        EXPECT_EQ(edit_.calls.size(), row.engineAsked ? 1u : 0u);
        EXPECT_EQ(insertion_.inserted, row.inserted);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(posted_, row.posted ? std::vector<std::string>{"korvane.didEditSelection"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        EXPECT_EQ(indicator_.phase.get().kind, DictationIndicator::Phase::Kind::idle)
            << "the HUD is hidden";
    }

    // The spoken discard command cancels a pending edit; the next dictation is a plain one.
    selectText("keep me");
    edit_ = {};
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    speakAndStop("scratch that");
    EXPECT_EQ(coordinator_->statusMessage.get(), "Dictation discarded.");
    EXPECT_TRUE(edit_.calls.empty());
    insertion_.inserted.clear();
    transcriber_->liveResult = std::string("hello world");
    dictate();
    EXPECT_TRUE(edit_.calls.empty());
    EXPECT_EQ(insertion_.inserted.size(), 1u);
}

TEST_F(RecordingCoordinatorTest, AnEditNeedsASelectionOfAtMost4000CharactersAndAHeldKey) {
    readyEngines_ = {"builtin"};
    coordinator_->start();

    selectText(std::string(4001, 'a'));
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->statusMessage.get(), "The text is too long to process.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);

    selectText(std::string(4000, 'a'));
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::recording);
    coordinator_->stopRecording(false);

    // Nothing selected: back to idle without a word.
    accessibility_.systemFocus.reset();
    selectionOverride_ = dictation::SelectionRead{};
    coordinator_->statusMessage.set(std::nullopt);
    sounds_.clear();
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(coordinator_->statusMessage.get());
    EXPECT_TRUE(sounds_.empty());
    selectionOverride_.reset();

    // The hold key released while the microphone question is open: nothing is recorded.
    selectText("some text");
    audio_.devicesSim().authorization = platform::MicrophoneAuthorization::notDetermined;
    coordinator_->hotKeys().onEditSelectionHoldBegin();
    queue().runPending();
    ASSERT_EQ(audio_.devicesSim().pendingMicrophoneRequests(), 1u);
    coordinator_->hotKeys().onEditSelectionHoldEnd();
    audio_.devicesSim().answerMicrophoneRequests(true);
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(recorder_.isRecording.get());
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(RecordingCoordinatorTest, ASpokenReminderIsAddedAndConfirmed) {
    struct Row {
        const char* name;
        std::string transcript;
        std::optional<Result<Reminder>> added;  // none: the sim adds it
        bool islandTakesReceipt;
        std::vector<std::string> parsed;
        std::optional<std::string> status;
        std::optional<std::string> hudMessage;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"confirmed on the HUD", "  call Anne tomorrow \n", std::nullopt, false,
         {"call Ann tomorrow"}, std::nullopt, "Reminder added.",
         {"showReminderReceipt call Ann tomorrow"}},
        {"receipt in the island", "call Anne tomorrow", std::nullopt, true,
         {"call Ann tomorrow"}, std::nullopt, std::nullopt,
         {"showReminderReceipt call Ann tomorrow"}},
        {"store refused it", "call Anne",
         Result<Reminder>(fail("reminders", "The reminders list is read-only.")), false,
         {"call Ann"}, "The reminders list is read-only.", "The reminders list is read-only.",
         {}},
        {"nothing said", " \t ", std::nullopt, false, {}, "No speech detected.", std::nullopt,
         {}},
    };
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "Anne", "Ann"}});
    reminders_.accessStanding.set(ReminderAccessStanding::granted);
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reminders_.parsed.clear();
        reminders_.addResult = row.added;
        islandTakesReceipts_ = row.islandTakesReceipt;
        calls_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        EXPECT_TRUE(indicator_.style.get().reminding);
        transcriber_->liveResult = row.transcript;
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();

        std::vector<std::string> parsed;
        for (const auto& phrase : reminders_.parsed)
            parsed.push_back(phrase.phrase);
        EXPECT_EQ(parsed, row.parsed);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(calls_, row.calls);
        if (row.hudMessage) {
            EXPECT_EQ(indicator_.style.get().label, row.hudMessage);
        }
        EXPECT_EQ(indicator_.phase.get().kind, row.hudMessage
                                                   ? DictationIndicator::Phase::Kind::processing
                                                   : DictationIndicator::Phase::Kind::idle);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        EXPECT_TRUE(insertion_.inserted.empty()) << "a reminder is not typed";
        queue().advanceBy(RecordingCoordinator::kStatusDuration);
        EXPECT_EQ(indicator_.phase.get().kind, DictationIndicator::Phase::Kind::idle);
    }
    EXPECT_EQ(reminders_.added.size(), 3u);
    EXPECT_TRUE(history_.records.get().empty());
}

TEST_F(RecordingCoordinatorTest, TheReminderKeysActOnlyOnAReminderAndFollowTheAccess) {
    settings_.reminderShortcut.set(DefaultShortcuts::editSelection());
    coordinator_->start();
    HotKeyManager& keys = coordinator_->hotKeys();
    EXPECT_FALSE(keys.reminder.isEnabled()) << "reminders not connected";
    reminders_.accessStanding.set(ReminderAccessStanding::granted);
    EXPECT_TRUE(keys.reminder.isEnabled());

    keys.onToggle();  // a dictation records
    queue().runPending();
    ASSERT_EQ(coordinator_->state.get(), State::recording);
    keys.onReminderToggle();
    keys.onReminderHoldBegin();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::recording) << "not a reminder's recording";
    keys.onToggle();
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_TRUE(reminders_.added.empty());

    keys.onReminderHoldBegin();
    queue().runPending();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(reminders_.added.size(), 1u);

    reminders_.accessStanding.set(ReminderAccessStanding::denied);
    EXPECT_FALSE(keys.reminder.isEnabled());
}

TEST_F(RecordingCoordinatorTest, ATranslatedDictationTranslatesIntoTheTargetOrSpanish) {
    readyEngines_ = {"builtin"};
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "colour", "color"}});
    coordinator_->start();
    for (const auto& [stored, used] : std::vector<std::pair<std::string, std::string>>{
             {"de", "de"}, {"xx", "es"}}) {
        settings_.translationTargetLanguage.set(stored);
        translation_ = {};
        transcriber_->liveResult = std::string("the colour period");
        coordinator_->hotKeys().onTranslateHoldBegin();
        queue().runPending();
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onTranslateHoldEnd();
        queue().runPending();
        ASSERT_EQ(translation_.calls.size(), 1u);
        EXPECT_EQ(translation_.calls[0],
                  (std::pair<std::string, std::string>{"the color period", used}))
            << "vocabulary rules before translation, no spoken punctuation";
    }
    EXPECT_EQ(insertion_.inserted.size(), 2u);

    // A failed translation types nothing and says why.
    translation_.result = fail("translationFailed", "The translation came back empty.");
    coordinator_->hotKeys().onTranslateToggle();
    queue().runPending();
    coordinator_->hotKeys().onTranslateToggle();
    queue().runPending();
    EXPECT_EQ(translation_.calls.size(), 2u);
    EXPECT_EQ(insertion_.inserted.size(), 2u);
    EXPECT_EQ(coordinator_->statusMessage.get(), "The translation came back empty.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
}

TEST_F(RecordingCoordinatorTest, TheOtherFeaturesShortcutsAreHandedOn) {
    using Keys = HotKeyManager;
    struct Row {
        const char* name;
        Keys::Action Keys::*action;
        bool panelShown;
        bool islandRunning;
        bool onQuickControls;
        std::vector<std::string> calls;
        bool quickControlsPosted;
    };
    const std::vector<Row> rows = {
        {"assistant, hidden", &Keys::onAssistantToggle, false, true, false,
         {"showAssistantPanel"}, false},
        {"assistant, shown", &Keys::onAssistantToggle, true, true, false,
         {"hideAssistantPanel"}, false},
        {"answer", &Keys::onAssistantAnswer, true, true, false,
         {"showAssistantPanel", "assistantAnswerNow"}, false},
        {"listen", &Keys::onAssistantListenToggle, false, true, false,
         {"showAssistantPanel", "assistantToggleListening"}, false},
        {"meeting", &Keys::onMeetingRecordToggle, false, true, false,
         {"toggleMeetingRecording"}, false},
        {"ask bar", &Keys::onAskBarToggle, false, true, false, {"islandShortcut 2"}, false},
        {"quick panel", &Keys::onQuickPanelToggle, false, true, false,
         {"openIsland Quick Controls"}, true},
        {"quick panel, shown", &Keys::onQuickPanelToggle, false, true, true, {"foldIsland"},
         false},
        {"quick panel, no island", &Keys::onQuickPanelToggle, false, false, false, {}, false},
        {"island", &Keys::onIslandToggle, false, true, false, {"islandShortcut 0"}, false},
        {"settings", &Keys::onOpenSettings, false, true, false, {"showSettingsWindow"}, false},
        {"screenshot", &Keys::onScreenshot, false, true, false, {"islandShortcut 3"}, false},
        {"screenshot text", &Keys::onScreenshotText, false, true, false, {"islandShortcut 4"},
         false},
        {"screen recording", &Keys::onScreenRecording, false, true, false,
         {"toggleScreenRecording"}, false},
        {"colour picker", &Keys::onColorPicker, false, true, false, {"toggleColorPicker"},
         false},
        {"camera mirror", &Keys::onCameraMirror, false, true, false, {"toggleCameraMirror"},
         false},
        {"microphone mute", &Keys::onMicrophoneMute, false, true, false,
         {"toggleMicrophoneMute"}, false},
    };
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        assistantPanelShown_ = row.panelShown;
        islandRunning_ = row.islandRunning;
        islandOnQuickControls_ = row.onQuickControls;
        calls_.clear();
        posted_.clear();
        (coordinator_->hotKeys().*row.action)();
        EXPECT_EQ(calls_, row.calls);
        EXPECT_EQ(posted_, row.quickControlsPosted
                               ? std::vector<std::string>{"korvane.quickControlsDidShow"}
                               : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
    }

    // Escape goes to a running colour pick first.
    colorPickRunning_ = true;
    EXPECT_TRUE(coordinator_->hotKeys().escapeInterceptor());
    colorPickRunning_ = false;
    EXPECT_FALSE(coordinator_->hotKeys().escapeInterceptor());
}

TEST(ComposeInsertionTest, AppliesThePlanToTheText) {
    using Plan = InsertionSeam::Plan;
    using Sep = InsertionSeam::Separator;
    using Case = InsertionSeam::LetterCase;
    using End = InsertionSeam::TerminatorAction;
    struct Row {
        std::string text;
        Plan plan;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"Done.", {Sep::none, Sep::none, Case::keep, End::drop, 0, {}}, "Done"},
        {".", {Sep::none, Sep::none, Case::keep, End::drop, 0, {}}, "."},
        {"wait;", {Sep::none, Sep::none, Case::keep, End::drop, 0, {}}, "wait;"},
        {"What?!", {Sep::none, Sep::none, Case::keep, End::drop, 0, {}}, "What?"},
        {"ßtraße", {Sep::none, Sep::none, Case::upper, End::keep, 0, {}}, "SStraße"},
        {"Hello", {Sep::space, Sep::space, Case::lower, End::keep, 0, {}}, " hello "},
        {"?", {Sep::narrowNoBreakSpace, Sep::none, Case::keep, End::keep, 0, {}},
         "\u202F?"},
        {"", {Sep::space, Sep::none, Case::upper, End::drop, 0, {}}, " "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RecordingCoordinator::composeInsertion(row.text, row.plan), row.expected)
            << row.text;
}

}  // namespace
}  // namespace korvane
