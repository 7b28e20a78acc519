// The recording: its phases in the HUD, Escape, and the stop after silence.

#include "dictation/coordinator/recording_session.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class RecordingSessionTest : public testing::CoordinatorFixture {};

TEST_F(RecordingSessionTest, TheHudShowsEachPhaseOfADictationAndItsMessages) {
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

// A refused microphone is told as such and not asked for again; one refused when asked says
// that recording needs it. Either way the General pane opens, where the permissions are.
TEST_F(RecordingSessionTest, AMicrophoneRefusedBeforeOrWhenAskedStopsTheStartWithItsMessage) {
    struct Case {
        platform::MicrophoneAuthorization status;
        std::string message;
        std::size_t requests;
    };
    const Case cases[] = {
        {platform::MicrophoneAuthorization::denied, "Microphone access is denied.", 0},
        {platform::MicrophoneAuthorization::restricted, "Microphone access is denied.", 0},
        {platform::MicrophoneAuthorization::notDetermined,
         "Microphone access is required to record.", 1},
    };
    coordinator_->start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        openedSettings_.clear();
        audio_.devicesSim().authorization = row.status;
        coordinator_->hotKeys().onToggle();
        queue().runPending();
        EXPECT_EQ(audio_.devicesSim().pendingMicrophoneRequests(), row.requests);
        if (row.requests > 0)
            audio_.devicesSim().answerMicrophoneRequests(false);
        queue().runPending();
        EXPECT_EQ(coordinator_->statusMessage.get(), row.message);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        ASSERT_EQ(openedSettings_.size(), 1u);
        EXPECT_EQ(openedSettings_.front().pane, SettingsPane::general);
    }
}

TEST_F(RecordingSessionTest, EscapeDiscardsTheRecordingAndAPressWhileBusyIsIgnored) {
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

TEST_F(RecordingSessionTest, SilenceStopsTheRecordingOnlyAfterSpeech) {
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

}  // namespace
}  // namespace korvane
