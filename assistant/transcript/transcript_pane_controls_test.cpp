#include "assistant/transcript/transcript_pane_controls.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/testing/capture_fixture.h"
#include "dictation/polish/testing/scripted_streaming_engine.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using AssistantPanelColourBase = AssistantPanelColour::Base;
using Kind = AssistantCoordinatorKind;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

TEST(ListeningButton, TheStateIsTestedParkedFirstThenListeningThenTheTranscript) {
    struct Case {
        bool parked, capturing, hasLines;
        ListeningState state;
    };
    const Case cases[] = {
        {true, true, true, ListeningState::parked},
        {true, false, false, ListeningState::parked},
        {false, true, false, ListeningState::listening},
        {false, false, true, ListeningState::idleWithTranscript},
        {false, false, false, ListeningState::idleEmpty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listeningState(c.parked, c.capturing, c.hasLines), c.state);
}

TEST(ListeningButton, EachStateHasItsTitleSymbolColoursAndHelp) {
    struct Case {
        ListeningState state;
        ListeningButtonLook look;
    };
    const AssistantPanelColour white{AssistantPanelColourBase::white, 1},
        black{AssistantPanelColourBase::black, 1}, red{AssistantPanelColourBase::stopRed, 1},
        quiet{AssistantPanelColourBase::white, 0.16};
    const Case cases[] = {
        {ListeningState::parked,
         {"Listening", "arrow.uturn.backward", white, white, quiet,
          "Still listening in the session it started in \u2014 click to go back to it."}},
        {ListeningState::listening,
         {"Stop", "stop.fill", black, black, red,
          "The assistant is transcribing the call \u2014 click to stop."}},
        {ListeningState::idleWithTranscript,
         {"Continue Listening", "record.circle", red, white, quiet,
          "Carry on where this transcript left off \u2014 new speech is added to it."}},
        {ListeningState::idleEmpty,
         {"Start Listening", "record.circle", red, white, quiet, "Start listening to the call."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listeningButtonLook(c.state), c.look);
}

TEST(CaptureButtons, ScreenThenFrontWindowWithTheHintOnTheStoredTarget) {
    for (const ScreenshotTargetKind stored : allScreenshotTargetKinds) {
        const auto looks = captureButtonLooks(stored);
        EXPECT_EQ(looks[0].kind, ScreenshotTargetKind::screen);
        EXPECT_EQ(looks[0].symbol, "camera.viewfinder");
        EXPECT_EQ(looks[0].accessibilityLabel, "Capture Screen");
        EXPECT_EQ(looks[0].help, "Capture the screen so the assistant can see the task on it");
        EXPECT_EQ(looks[1].kind, ScreenshotTargetKind::frontWindow);
        EXPECT_EQ(looks[1].symbol, "camera.on.rectangle");
        EXPECT_EQ(looks[1].accessibilityLabel, "Capture Front Window");
        EXPECT_EQ(looks[0].carriesShortcutHint, stored == ScreenshotTargetKind::screen);
        EXPECT_EQ(looks[1].carriesShortcutHint, stored == ScreenshotTargetKind::frontWindow);
    }
}

TEST(TranscriptPaneTexts, EmptyTextAndElapsedTime) {
    EXPECT_EQ(transcriptEmptyText(true), "Listening\u2026 the conversation will appear here.");
    EXPECT_EQ(transcriptEmptyText(false), "Start listening to see the conversation here.");
    const std::pair<Duration, const char*> times[] = {
        {-seconds(5), "0:00"},
        {seconds(0), "0:00"},
        {seconds(65), "1:05"},
        {seconds(3599), "59:59"},
        {seconds(3600), "1:00:00"},
        {seconds(36125), "10:02:05"},
        {std::chrono::milliseconds(1999), "0:01"},
    };
    for (const auto& [elapsed, text] : times)
        EXPECT_EQ(elapsedText(elapsed), text);
}

TEST(PanelDisplayFrame, TheScreenNumberElseTheActiveDisplayElseNone) {
    platform::ScreensSim screens;
    const platform::ScreenRect left{0, 0, 1440, 900}, right{1440, 0, 1920, 1080};
    screens.setScreens({{left, left}, {right, right}});
    screens.setPointerLocation(platform::ScreenPoint{2000, 500});
    EXPECT_EQ(panelDisplayFrame(screens, 1u), left);
    EXPECT_EQ(panelDisplayFrame(screens, 2u), right);
    EXPECT_EQ(panelDisplayFrame(screens, 0u), right) << "no such display: the one with the pointer";
    EXPECT_EQ(panelDisplayFrame(screens, 7u), right) << "no such display: the one with the pointer";
    EXPECT_EQ(panelDisplayFrame(screens, std::nullopt), right);
    screens.setScreens({});
    EXPECT_EQ(panelDisplayFrame(screens, 1u), std::nullopt);
}

class TranscriptPaneActionsTest : public testing::CaptureFixture {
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
};

TEST_F(TranscriptPaneActionsTest, TheListeningButtonStartsStopsAndGoesBackToAParkedCapture) {
    const auto panel = makeCapturing(Kind::panel);
    toggleListening(*panel);
    run();
    EXPECT_TRUE(panel->isCapturing());
    panel->addFinalLine("Live talk", AssistantUtteranceSpeaker::them);
    const Uuid liveToken = panel->currentConversation().token;

    // Another session shown while the capture goes on: the button takes it back.
    AssistantSessionRecord earlier = record("2026-05-01T09:00:00Z", 2, 1);
    earlier.mode = AssistantMode::liveAnswers;
    ASSERT_TRUE(sessions->upsert(earlier));
    panel->openSession(earlier);
    ASSERT_EQ(panel->parkedCaptureModes.get(), std::set{AssistantMode::liveAnswers});
    toggleListening(*panel);
    EXPECT_EQ(panel->currentConversation().token, liveToken);
    EXPECT_TRUE(panel->isCapturing());

    toggleListening(*panel);
    run();
    EXPECT_FALSE(panel->isCapturing());
    EXPECT_TRUE(panel->captureModes.get().empty());
    EXPECT_EQ(panel->utterances.get().size(), 1u) << "the transcript stays";
}

TEST_F(TranscriptPaneActionsTest, ACaptureStoresItsKindFirstEvenWhenTheCaptureIsRefused) {
    settings.assistantEngineID.set("builtin");
    const auto panel = make(Kind::panel);
    captureForPanel(*panel, settings, ScreenshotTargetKind::frontWindow, std::nullopt);
    EXPECT_EQ(settings.assistantCaptureTarget.get(), ScreenshotTargetKind::frontWindow);
    EXPECT_TRUE(panel->statusMessage.get().has_value()) << "the on-device model refuses";
    EXPECT_EQ(screenGrabber.grabs, 0);

    useRemoteEngine();
    screenGrabber.display = {0, 0, 720, 450};
    captureForPanel(*panel, settings, ScreenshotTargetKind::screen,
                    platform::ScreenRect{0, 0, 720, 450});
    EXPECT_EQ(settings.assistantCaptureTarget.get(), ScreenshotTargetKind::screen);
    renderQueue.runAll();
    mainQueue.runPending();
    ASSERT_EQ(panel->utterances.get().size(), 1u);
    ASSERT_EQ(screenGrabber.namedDisplays.size(), 1u);
    EXPECT_EQ(screenGrabber.namedDisplays.back(), (platform::ScreenRect{0, 0, 720, 450}))
        << "the panel's display is what is taken";
    EXPECT_EQ(panel->utterances.get()[0].screenshot->pixelSize, (platform::PictureSize{720, 450}));

    // Without a known display the first display is taken; on a desktop without displays the
    // capture fails and says so.
    captureForPanel(*panel, settings, ScreenshotTargetKind::screen, std::nullopt);
    renderQueue.runAll();
    mainQueue.runPending();
    EXPECT_EQ(panel->utterances.get().size(), 2u);
    screenGrabber.failure = ScreenshotCaptureService::CaptureError::noDisplay;
    captureForPanel(*panel, settings, ScreenshotTargetKind::screen, std::nullopt);
    renderQueue.runAll();
    mainQueue.runPending();
    EXPECT_EQ(panel->utterances.get().size(), 2u);
    EXPECT_EQ(panel->statusMessage.get(),
              ScreenshotCaptureService::message(ScreenshotCaptureService::CaptureError::noDisplay));
}

TEST_F(TranscriptPaneActionsTest, APictureIsAnsweredAloneByItsSourceName) {
    useRemoteEngine();
    testing::ScriptedStreamingEngine::Script script;
    script.replyAt = std::chrono::milliseconds(10);
    script.reply = StreamedReply{"A chart.", std::nullopt};
    std::vector<std::shared_ptr<testing::ScriptedStreamingEngine>> engines;
    makeEngine = [&](std::string_view, Duration) -> std::shared_ptr<TextPolishEngine> {
        engines.push_back(std::make_shared<testing::ScriptedStreamingEngine>(mainQueue, script));
        return engines.back();
    };
    const auto panel = make(Kind::panel);
    addLine(*panel, AssistantUtteranceSpeaker::them, "Look at the numbers");
    answerScreenshot(*panel, panel->utterances.get()[0]);
    EXPECT_TRUE(panel->answering.get().empty()) << "a spoken line has no picture";

    AssistantUtterance picture = AssistantUtterance::picture(
        AssistantScreenshot{.id = Uuid::random(),
                            .requestData = "jpeg",
                            .source = AssistantScreenshot::Source::imported},
        mainQueue.now());
    answerScreenshot(*panel, picture);
    mainQueue.advanceBy(script.replyAt);
    std::vector<testing::ScriptedStreamingEngine::Call> calls;
    for (const auto& engine : engines)
        calls.insert(calls.end(), engine->calls.begin(), engine->calls.end());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].imageCount, 1u) << "that picture alone";
    ASSERT_EQ(panel->answers.get().size(), 1u);
    EXPECT_EQ(panel->answers.get()[0].question, "Image");
    EXPECT_FALSE(panel->answers.get()[0].threadID) << "a thread of its own";
}

TEST_F(TranscriptPaneActionsTest, CopyingPutsTheFinalLinesOnTheClipboardAndNothingWhenEmpty) {
    platform::PasteboardSim pasteboard;
    pasteboard.writeFromOtherApp({{"text/plain", "kept"}});
    const auto panel = make(Kind::panel);
    panel->youVolatile.set("not final");
    EXPECT_FALSE(copyTranscript(panel->utterances.get(), pasteboard));
    EXPECT_EQ(pasteboard.text(), "kept");

    addLine(*panel, AssistantUtteranceSpeaker::them, "Shall we start?");
    addLine(*panel, AssistantUtteranceSpeaker::you, "Yes");
    EXPECT_TRUE(copyTranscript(panel->utterances.get(), pasteboard));
    EXPECT_EQ(pasteboard.text(), AssistantCoordinator::transcriptText(panel->utterances.get()));
    EXPECT_EQ(pasteboard.types(), std::vector<std::string>{"text/plain"})
        << "the old content is gone";
}

}  // namespace
}  // namespace korvane
