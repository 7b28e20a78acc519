#include "dictation/coordinator/recording_coordinator.h"

#include <gtest/gtest.h>

#include <set>

#include "core/notification_center.h"
#include "core/testing/temp_folder.h"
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
#include "settings/statistics/stats_store.h"
#include "settings/testing/settings_fixture.h"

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
            .translateDictation = {},
            .engineReady = [this](std::string_view id) { return readyEngines_.count(std::string(id)) > 0; },
            .speechModelInstalled = [this](ModelEngine) { return modelInstalled_; },
            .keyboardAccessTrusted = {},
            .playSound = [this](bool start) { sounds_.push_back(start ? "start" : "end"); },
        });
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
