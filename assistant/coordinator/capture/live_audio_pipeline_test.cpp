#include "assistant/coordinator/capture/live_audio_pipeline.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

class CaptureRestartAndTeardownTest : public testing::CaptureFixture {
protected:
    static bool nothingLeft(const AssistantCoordinator::AudioPipelineForTest& pipeline) {
        return !pipeline.micTranscriber && !pipeline.systemTranscriber && !pipeline.micStream &&
               !pipeline.systemStream && !pipeline.tapArmTask && !pipeline.captureLanguage;
    }
};

TEST_F(CaptureRestartAndTeardownTest, TeardownTakesEveryPieceDownAndNothingReachesTheRecogniser) {
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    run();
    ASSERT_TRUE(playSystemAudio(0.1f));
    panel->youVolatile.set("half a");
    panel->themVolatile.set("sentence");
    stop(*panel);

    EXPECT_TRUE(nothingLeft(panel->audioPipelineForTest()));
    EXPECT_EQ(panel->youVolatile.get(), "");
    EXPECT_EQ(panel->themVolatile.get(), "");
    EXPECT_FALSE(audio.inputEngine()->isRunning());
    const auto& steps = audio.systemAudioTap()->steps;
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(std::vector(steps.end() - 2, steps.end()),
              (std::vector<std::string>{"stopIO", "destroy"}));
    const int fed = speechAnalyzer.appendedBufferCount();
    EXPECT_FALSE(speakIntoMicrophone(0.1f));
    EXPECT_FALSE(playSystemAudio(0.1f));
    run();
    EXPECT_EQ(speechAnalyzer.appendedBufferCount(), fed);
}

TEST_F(CaptureRestartAndTeardownTest, TeardownWithNothingRunningStillClearsTheTexts) {
    const auto panel = make(Kind::panel);
    panel->youVolatile.set("left");
    panel->themVolatile.set("over");
    stop(*panel);
    EXPECT_EQ(panel->youVolatile.get(), "");
    EXPECT_EQ(panel->themVolatile.get(), "");
    EXPECT_TRUE(nothingLeft(panel->audioPipelineForTest()));
}

TEST_F(CaptureRestartAndTeardownTest, OnlyTheModeWhoseLanguageRunsRestarts) {
    const auto panel = makeCapturing(Kind::panel);
    panel->restartCapture(AssistantMode::liveAnswers);
    run();
    EXPECT_EQ(audio.inputEngine()->startCount(), 0) << "nothing runs";
    panel->startCapture();
    run();
    panel->restartCapture(AssistantMode::meetingNotes);
    run();
    EXPECT_EQ(audio.inputEngine()->startCount(), 1);
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
    stop(*panel);
}

TEST_F(CaptureRestartAndTeardownTest, TheChangedModeRestartsFirstAndTheOthersJoinItsLanguage) {
    settings.assistantLanguage.set("en");
    settings.assistantMeetingLanguage.set("en");
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    run();
    panel->mode.set(AssistantMode::meetingNotes);
    panel->startCapture();
    run();
    ASSERT_EQ(panel->audioPipelineForTest().captureLanguageOwner, AssistantMode::liveAnswers);

    settings.assistantLanguage.set("de");
    panel->restartCapture(AssistantMode::liveAnswers);
    EXPECT_TRUE(panel->captureModes.get().empty()) << "between the stop and the restart";
    run();
    EXPECT_EQ(panel->captureModes.get(),
              (std::set{AssistantMode::liveAnswers, AssistantMode::meetingNotes}));
    EXPECT_EQ(audio.inputEngine()->startCount(), 2);
    const auto pipeline = panel->audioPipelineForTest();
    EXPECT_EQ(pipeline.captureLanguage, "de");
    EXPECT_EQ(pipeline.captureLanguageOwner, AssistantMode::liveAnswers);
    EXPECT_EQ(panel->statusMessage.get(),
              "Transcribed in German — the language Assist started listening in. Answers still "
              "use this tab's own language.")
        << "meeting notes joined in the new language";
    stop(*panel);
}

TEST_F(CaptureRestartAndTeardownTest, AStartDuringTheRestartsStopWins) {
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    run();
    panel->restartCapture(AssistantMode::liveAnswers);
    panel->startCapture();
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
    EXPECT_EQ(audio.inputEngine()->startCount(), 2) << "the restart started nothing of its own";
    stop(*panel);
}

TEST_F(CaptureRestartAndTeardownTest, TheMeetingLanguageSettingRestartsTheMeetingsCapture) {
    settings.assistantMeetingLanguage.set("en");
    const auto meetings = makeCapturing(Kind::meetings);
    run();
    meetings->startCapture();
    run();
    settings.assistantMeetingLanguage.set("fr");
    settings.assistantMeetingLanguage.set("fr");
    run();
    EXPECT_EQ(audio.inputEngine()->startCount(), 2) << "restarted once for two equal values";
    EXPECT_EQ(meetings->audioPipelineForTest().captureLanguage, "fr");
    stop(*meetings);
}

}  // namespace
}  // namespace korvane
