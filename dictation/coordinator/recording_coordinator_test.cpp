#include "dictation/coordinator/recording_coordinator.h"

#include <gtest/gtest.h>

#include "dictation/coordinator/testing/coordinator_fixture.h"

namespace korvane {
namespace {

class RecordingCoordinatorTest : public testing::CoordinatorFixture {};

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

TEST_F(RecordingCoordinatorTest, TheHudShowsEachPhaseOfADictationAndItsMessages) {
    using namespace std::chrono_literals;
    settings_.dictationLanguage.set("de");
    settings_.cleanupEnabled.set(false);
    coordinator_->start();
    std::vector<RecordingHUDMode> modes;
    Subscription watch = coordinator_->hud().mode.subscribe(
        [&modes](const RecordingHUDMode& mode) { modes.push_back(mode); });

    coordinator_->hotKeys().onToggle();
    queue().runPending();
    ASSERT_TRUE(hudPanel_.visible) << "the bars show while recording";
    EXPECT_EQ(hudPanel_.mode(), RecordingHUDMode::recording());
    EXPECT_EQ(hudPanel_.style(), HUDStyle::language("de", false));
    audio_.inputEngine()->deliverFloat(std::vector<float>(16000, 0.25f));
    queue().runPending();
    coordinator_->hotKeys().onToggle();
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_EQ(modes, std::vector<RecordingHUDMode>{RecordingHUDMode::processing()})
        << "the dots while the text was made";
    EXPECT_FALSE(hudPanel_.visible) << "hidden once the text is in";

    // A status stays on the HUD for its time.
    insertion_.result = fail("xtest", "The focused window went away.");
    dictate();
    EXPECT_TRUE(hudPanel_.visible);
    EXPECT_EQ(hudPanel_.mode(),
              RecordingHUDMode::message("The text could not be typed; it is on the clipboard."));
    queue().advanceBy(RecordingCoordinator::kStatusDuration);
    EXPECT_FALSE(hudPanel_.visible);

    // An error hides the HUD at once and leaves its text in the status.
    transcriber_->liveResult = std::string();
    transcriber_->batchResult = fail("asr", "The speech model could not be loaded.");
    dictate();
    EXPECT_FALSE(hudPanel_.visible);
    EXPECT_EQ(coordinator_->statusMessage.get(), "The speech model could not be loaded.");
    EXPECT_EQ(hudPanel_.made, 1);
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
