#include <gtest/gtest.h>

#include "assistant/assistant_session_record.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "settings/app_settings.h"
#include "settings/remote_model.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using ScreenshotCaptureServiceCaptureError = ScreenshotCaptureService::CaptureError;

class AnswerAndScreenshotActionsTest : public testing::AssistantCoordinatorFixture {
protected:
    void addLine(AssistantCoordinator& coordinator, AssistantUtteranceSpeaker speaker,
                 std::string text) {
        std::vector<AssistantUtterance> lines = coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        coordinator.utterances.set(std::move(lines));
    }
    void useRemoteEngine() { settings.assistantEngineID.set("remote:" + Uuid::random().toString()); }
    // Lets a capture render and arrive.
    void finishCapture() {
        renderQueue.runAll();
        mainQueue.runPending();
    }
};

TEST_F(AnswerAndScreenshotActionsTest, TheAnswerKeyAnswersOnlyWhenThereIsSomethingAndNoAnswerRuns) {
    const auto panel = make(Kind::panel);
    panel->answerAction();
    EXPECT_TRUE(panel->answering.get().empty()) << "empty transcript, no capture";
    EXPECT_EQ(panel->statusMessage.get(), std::nullopt);

    panel->captureModes.set({AssistantMode::liveAnswers});
    panel->answerAction();
    EXPECT_TRUE(panel->answering.get().empty());
    EXPECT_EQ(panel->statusMessage.get(), "Nothing has been said yet.") << "lines are coming";

    addLine(*panel, AssistantUtteranceSpeaker::them, "What is the plan?");
    panel->answering.set({AssistantMode::liveAnswers});
    panel->answerAction();
    EXPECT_TRUE(panel->answeringTokens.get().empty()) << "an answer is already being written";

    panel->answering.set({AssistantMode::chat});
    panel->answerAction();
    EXPECT_EQ(panel->answering.get(), (std::set{AssistantMode::chat, AssistantMode::liveAnswers}))
        << "another mode's answer does not stand in the way";
    EXPECT_EQ(panel->answeringTokens.get().at(AssistantMode::liveAnswers),
              panel->currentConversation().token);
}

TEST_F(AnswerAndScreenshotActionsTest, InMeetingNotesTheKeyWritesTheChosenWriteUp) {
    auto engine = std::make_shared<testing::QueuedScriptedEngine>(
        testing::ScriptedPolishEngine::answering("Written up."), mainQueue);
    makeEngine = [engine](std::string_view, Duration) { return engine; };
    const auto meetings = make(Kind::meetings);
    addLine(*meetings, AssistantUtteranceSpeaker::them, "Let's begin");
    // The kinds of the write-ups the key made, in order.
    const auto writeUp = [&] {
        meetings->answerAction();
        while (mainQueue.runPending() > 0) {
        }
        std::vector<AssistantMeetingOutput> made;
        for (const AssistantAnswer& answer : meetings->answers.get())
            made.push_back(answer.meetingOutput.value_or(AssistantMeetingOutput::notes));
        return made;
    };
    using Output = AssistantMeetingOutput;

    settings.assistantMeetingOutput.set(Output::notes);
    EXPECT_EQ(meetings->meetingOutput(AssistantMode::meetingNotes), Output::notes);
    EXPECT_EQ(writeUp(), std::vector<Output>{Output::notes});
    meetings->setMeetingOutput(Output::minutes);
    EXPECT_EQ(meetings->meetingOutput(AssistantMode::meetingNotes), Output::minutes);
    EXPECT_EQ(writeUp(), (std::vector<Output>{Output::notes, Output::minutes}));

    settings.assistantMeetingOutput.set(Output::notes);  // the setup, not the settings, decides
    EXPECT_EQ(writeUp(), (std::vector<Output>{Output::notes, Output::minutes, Output::minutes}));
}

TEST_F(AnswerAndScreenshotActionsTest, ACaptureAddsThePictureToTheConversationShownAndSavesIt) {
    useRemoteEngine();
    screenGrabber.frontWindow = platform::ScreenRect{0, 0, 800, 600};
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Look at this");

    panel->captureScreen(ScreenshotTarget::frontWindow());
    EXPECT_TRUE(panel->isCapturingScreen.get());
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    finishCapture();

    EXPECT_EQ(screenGrabber.grabs, 1) << "the second request came while the first ran";
    EXPECT_FALSE(panel->isCapturingScreen.get());
    ASSERT_EQ(panel->utterances.get().size(), 2u);
    const AssistantUtterance& added = panel->utterances.get().back();
    ASSERT_TRUE(added.screenshot.has_value());
    EXPECT_EQ(added.speaker, AssistantUtteranceSpeaker::you);
    EXPECT_TRUE(added.text.empty());
    EXPECT_FALSE(added.isScreenshotPlaceholder);
    EXPECT_EQ(added.date, mainQueue.now());
    EXPECT_EQ(added.screenshot->pixelSize, (platform::PictureSize{800, 600}));

    ASSERT_TRUE(panel->activeSessionID.get().has_value());
    const auto saved = sessions->session(*panel->activeSessionID.get());
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->lines.size(), 2u);
    EXPECT_EQ(saved->lines[1].screenshotID, added.screenshot->id);
    EXPECT_TRUE(screenshots->stored().contains(added.screenshot->id)) << "its file is written";

    // A new request is taken once the first has finished.
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    finishCapture();
    EXPECT_EQ(screenGrabber.grabs, 2);
    EXPECT_EQ(panel->utterances.get().size(), 3u);
}

TEST_F(AnswerAndScreenshotActionsTest, ThePictureGoesToTheConversationShownWhenItArrives) {
    useRemoteEngine();
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Before");
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    panel->showConversation(AssistantConversation{});
    finishCapture();
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_TRUE(panel->utterances.get()[0].screenshot.has_value());
}

// The refusal says what the user can do now: pick a remote model in the panel's model menu when
// it offers one, else put the screen into words. No text points to a window the program lacks.
TEST_F(AnswerAndScreenshotActionsTest, TheOnDeviceEngineRefusesBeforeAnythingIsGrabbed) {
    settings.assistantEngineID.set("builtin");
    const std::string inWords =
        "The on-device model can't see screenshots, so none was taken. Describe what's on the "
        "screen in your question instead.";
    const auto panel = make(Kind::panel);
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    EXPECT_EQ(panel->statusMessage.get(), inWords);
    EXPECT_FALSE(panel->isCapturingScreen.get());
    finishCapture();
    EXPECT_EQ(screenGrabber.grabs, 0);
    EXPECT_TRUE(panel->utterances.get().empty());

    RemoteModel teamServer;
    teamServer.id = Uuid::random();
    teamServer.name = "Team server";
    settings.remoteModels.set({teamServer});
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    EXPECT_EQ(panel->statusMessage.get(),
              "The on-device model can't see screenshots, so none was taken. To ask about the "
              "screen, pick a remote model that reads images in the model menu at the top of the "
              "panel.");
    EXPECT_EQ(screenGrabber.grabs, 0);
}

TEST_F(AnswerAndScreenshotActionsTest, AFailedCaptureShowsWhyAndLeavesTheConversation) {
    useRemoteEngine();
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Hello");
    const struct {
        std::optional<ScreenshotCaptureServiceCaptureError> failure;
        ScreenshotTarget target;
        const char* status;
    } cases[] = {
        {std::nullopt, ScreenshotTarget::frontWindow(),
         "No window to capture — nothing but Korvane is open on this screen."},
        {ScreenshotCaptureServiceCaptureError::encodingFailed,
         ScreenshotTarget::screen({0, 0, 1440, 900}), "Couldn't capture the screen."},
        {std::nullopt, ScreenshotTarget::screen({5000, 0, 100, 100}),
         "Couldn't capture the screen."},
    };
    for (const auto& c : cases) {
        screenGrabber.failure = c.failure;
        panel->captureScreen(c.target);
        finishCapture();
        EXPECT_EQ(panel->statusMessage.get(), c.status);
        EXPECT_FALSE(panel->isCapturingScreen.get());
        EXPECT_EQ(panel->utterances.get().size(), 1u);
    }
    EXPECT_FALSE(panel->activeSessionID.get().has_value()) << "nothing was saved";
}

}  // namespace
}  // namespace korvane
