// From a stopped recording to the final text: live or batch transcript, the spoken discard command,
// translation, and the statistics.

#include "dictation/coordinator/finish_pipeline.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class FinishPipelineTest : public testing::CoordinatorFixture {};

TEST_F(FinishPipelineTest, StatisticsCountTheFinalWordsWhateverTheHistorySays) {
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

TEST_F(FinishPipelineTest, AnEmptyLiveTextFallsBackToOneBatchAndABatchErrorIsShown) {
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

TEST_F(FinishPipelineTest, TheSpokenDiscardCommandTypesNothingOnlyWhenCommandsAreOn) {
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

TEST_F(FinishPipelineTest, ATranslatedDictationTranslatesIntoTheTargetOrSpanish) {
    readyEngines_ = {"builtin"};
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "colour", "color"}});
    coordinator_->start();
    for (const auto& [stored, used] :
         std::vector<std::pair<std::string, std::string>>{{"de", "de"}, {"xx", "es"}}) {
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

}  // namespace
}  // namespace korvane
