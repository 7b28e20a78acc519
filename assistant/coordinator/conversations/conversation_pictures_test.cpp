#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/testing/session_jobs_fixture.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using ScreenshotCaptureServiceCaptureError = ScreenshotCaptureService::CaptureError;

class ConversationPicturesTest : public testing::AssistantCoordinatorFixture {
protected:
    void addLine(AssistantCoordinator& coordinator, AssistantUtteranceSpeaker speaker,
                 std::string text) {
        std::vector<AssistantUtterance> lines = coordinator.utterances.get();
        lines.push_back(AssistantUtterance::spoken(speaker, std::move(text), mainQueue.now()));
        coordinator.utterances.set(std::move(lines));
    }
    void useRemoteEngine() {
        settings.assistantEngineID.set("remote:" + Uuid::random().toString());
    }
    AssistantScreenshot storedPicture() {
        AssistantScreenshot picture;
        picture.id = Uuid::random();
        picture.archiveData = "png bytes";
        screenshots->store(picture);
        return picture;
    }
    // Lets a capture render and arrive.
    void finishCapture() {
        renderQueue.runAll();
        mainQueue.runPending();
    }
};

TEST_F(ConversationPicturesTest, ACaptureAddsThePictureToTheConversationShownAndSavesIt) {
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

TEST_F(ConversationPicturesTest, ThePictureGoesToTheConversationShownWhenItArrives) {
    useRemoteEngine();
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Before");
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    panel->showConversation(AssistantConversation{});
    finishCapture();
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_TRUE(panel->utterances.get()[0].screenshot.has_value());
}

// The refusal says what the user can do: pick a remote model that reads pictures for the
// assistant in the settings window, which has one; nothing is grabbed.
TEST_F(ConversationPicturesTest, TheOnDeviceEngineRefusesBeforeAnythingIsGrabbed) {
    settings.assistantEngineID.set("builtin");
    const std::string refusal =
        "The on-device model can't see screenshots. Pick a vision-capable remote model for the "
        "assistant in Settings.";
    const auto panel = make(Kind::panel);
    panel->captureScreen(ScreenshotTarget::screen({0, 0, 1440, 900}));
    EXPECT_EQ(panel->statusMessage.get(), refusal);
    EXPECT_FALSE(panel->isCapturingScreen.get());
    finishCapture();
    EXPECT_EQ(screenGrabber.grabs, 0);
    EXPECT_TRUE(panel->utterances.get().empty());
}

TEST_F(ConversationPicturesTest, AFailedCaptureShowsWhyAndLeavesTheConversation) {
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
        // A display no screen has captures the first; a desktop without displays has none.
        {ScreenshotCaptureServiceCaptureError::noDisplay,
         ScreenshotTarget::screen({5000, 0, 100, 100}), "Couldn't capture the screen."},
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

TEST_F(ConversationPicturesTest, RemovingTheOnlyPictureDeletesTheSessionAndItsFile) {
    const auto chat = make(Kind::chat);
    const AssistantScreenshot picture = storedPicture();
    AssistantConversation shown = chat->currentConversation();
    shown.utterances.push_back(AssistantUtterance::picture(picture, mainQueue.now()));
    chat->showConversation(shown);
    chat->saveConversation(AssistantWorkspace::shown(AssistantMode::chat));
    const Uuid sessionID = *chat->activeSessionID.get();
    ASSERT_TRUE(picturesOnDisk().contains(picture.id));

    chat->removeScreenshot(shown.utterances[0].id);

    EXPECT_FALSE(sessions->session(sessionID).has_value());
    EXPECT_FALSE(picturesOnDisk().contains(picture.id));
    EXPECT_TRUE(chat->utterances.get().empty());
    EXPECT_FALSE(chat->activeSessionID.get().has_value());
    EXPECT_NE(chat->currentConversation().token, shown.token);
}

TEST_F(ConversationPicturesTest, APictureNotLoadedYetIsRemovedThroughItsStoredId) {
    const auto panel = make(Kind::panel);
    const AssistantScreenshot picture = storedPicture();
    AssistantConversation shown = panel->currentConversation();
    shown.utterances.push_back(AssistantUtterance::spoken(AssistantUtteranceSpeaker::you,
                                                          "Look at this", mainQueue.now()));
    shown.utterances.push_back(AssistantUtterance::restored(AssistantSessionLine{
        AssistantSessionLine::Kind::screenshot, "", mainQueue.now(), picture.id}));
    // The agent session last received the picture.
    shown.agentDelivery.utterance = shown.utterances[1].id;
    panel->showConversation(shown);
    panel->saveConversation(AssistantWorkspace::shown(AssistantMode::liveAnswers));

    panel->removeScreenshot(shown.utterances[0].id);
    EXPECT_EQ(panel->utterances.get().size(), 2u) << "a spoken line is not a picture";

    panel->removeScreenshot(shown.utterances[1].id);
    EXPECT_FALSE(picturesOnDisk().contains(picture.id));
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    EXPECT_EQ(panel->currentConversation().agentDelivery.utterance, shown.utterances[0].id)
        << "the mark stands at the line before it";
    const auto saved = sessions->session(*panel->activeSessionID.get());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->lines.size(), 1u);
}

}  // namespace
}  // namespace korvane
