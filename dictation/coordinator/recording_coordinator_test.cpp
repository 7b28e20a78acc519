// The coordinator as the program drives it: one dictation from its shortcut to the text at the
// caret.

#include "dictation/coordinator/recording_coordinator.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class RecordingCoordinatorTest : public testing::CoordinatorFixture {};

// The program's coordinator is the one its composition root built over the program's text
// insertion: read before that, it stops the program at once, with an error line saying what is
// missing, rather than making a coordinator that would leave every dictation on the clipboard.
TEST(SharedRecordingCoordinatorDeathTest, ReadBeforeTheProgramBuiltItTheProgramStopsLoudly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RecordingCoordinator::shared(),
                 "RecordingCoordinator::shared\\(\\) was used before the program built its object");
}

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
    EXPECT_EQ(record.modelName, "PocketSphinx");
    EXPECT_TRUE(std::filesystem::exists(history_.fileURL()));
    ASSERT_EQ(stats_.days.get().size(), 1u);
    EXPECT_EQ(stats_.days.get()[0].words, 4);
    EXPECT_EQ(stats_.days.get()[0].sessions, 1);
    EXPECT_DOUBLE_EQ(stats_.days.get()[0].seconds, 2.0);
    EXPECT_TRUE(std::filesystem::exists(stats_.fileURL()));
}

}  // namespace
}  // namespace korvane
