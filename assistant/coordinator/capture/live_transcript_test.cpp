#include <gtest/gtest.h>

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

using platform::SpeechResult;

class LiveTranscriptLinesTest : public testing::CaptureFixture {
protected:
    // A panel capturing in live answers, and in meeting notes too when asked.
    std::unique_ptr<AssistantCoordinator> capturingPanel(bool alsoMeetingNotes = false) {
        auto panel = makeCapturing(Kind::panel);
        panel->startCapture();
        run();
        if (alsoMeetingNotes) {
            panel->mode.set(AssistantMode::meetingNotes);
            panel->startCapture();
            run();
            panel->mode.set(AssistantMode::liveAnswers);
        }
        return panel;
    }
    static std::vector<std::string> texts(const std::vector<AssistantUtterance>& lines) {
        std::vector<std::string> result;
        for (const AssistantUtterance& line : lines)
            result.push_back((line.speaker == Speaker::you ? "you: " : "them: ") + line.text);
        return result;
    }
    const AssistantWorkspace live = AssistantWorkspace::shown(AssistantMode::liveAnswers);
    const AssistantWorkspace meeting = AssistantWorkspace::shown(AssistantMode::meetingNotes);
};

TEST_F(LiveTranscriptLinesTest, RecognisedSpeechOfEachSideBecomesItsLine) {
    // Every block the recogniser gets settles into one final text.
    speechAnalyzer.setRecognizer([](std::span<const float> samples, bool final) {
        if (final || samples.empty())
            return std::vector<SpeechResult>{};
        return std::vector<SpeechResult>{{"  heard  ", false}, {"heard it", true}};
    });
    settings.assistantEchoCancellation.set(false);
    const auto panel = capturingPanel();
    ASSERT_TRUE(speakIntoMicrophone(0.2f));
    run();
    ASSERT_TRUE(playSystemAudio(0.2f));
    run();
    // The microphone's block came first; the system audio's blocks each gave a line too.
    const std::vector<std::string> heard = texts(panel->utterances.get());
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front(), "you: heard it");
    EXPECT_TRUE(std::all_of(heard.begin() + 1, heard.end(),
                            [](const std::string& line) { return line == "them: heard it"; }));
    EXPECT_EQ(panel->youVolatile.get(), "") << "cleared after the final text";
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, AFinalLineGoesIntoEveryCapturingConversationAndIsSaved) {
    const auto panel = capturingPanel(true);
    panel->addFinalLine("Shall we start with the budget?", Speaker::them);
    settle();

    const auto inLive = panel->conversation(live).utterances;
    const auto inMeeting = panel->conversation(meeting).utterances;
    ASSERT_EQ(inLive.size(), 1u);
    ASSERT_EQ(inMeeting.size(), 1u);
    EXPECT_NE(inLive[0].id, inMeeting[0].id);
    EXPECT_EQ(inLive[0].date, inMeeting[0].date);
    EXPECT_EQ(inLive[0].date, mainQueue.now());
    for (const AssistantWorkspace& place : {live, meeting}) {
        const std::optional<Uuid> session = panel->conversation(place).sessionID;
        ASSERT_TRUE(session);
        EXPECT_TRUE(sessions->session(*session)) << "saved at once";
    }
    stop(*panel);
    panel->captureModes.set({});  // as the capture stop leaves it
    panel->addFinalLine("Too late", Speaker::them);
    EXPECT_EQ(panel->utterances.get().size(), 1u) << "no capture, no line";
}

TEST_F(LiveTranscriptLinesTest, EchoOfTheLoudspeakersIsKeptOutOfTheTranscript) {
    settings.assistantEchoCancellation.set(true);
    const auto panel = capturingPanel();
    panel->addFinalLine("We should move the launch to next week", Speaker::them);
    panel->youVolatile.set("we should move");
    panel->addFinalLine("we should move the launch to next week", Speaker::you);
    EXPECT_EQ(texts(panel->utterances.get()),
              (std::vector<std::string>{"them: We should move the launch to next week"}));
    EXPECT_EQ(panel->youVolatile.get(), "");

    // The microphone's copy came first: the system line replaces it.
    panel->addFinalLine("Can everyone see my screen right now", Speaker::you);
    panel->addFinalLine("Short one", Speaker::you);
    panel->addFinalLine("can everyone see my screen right now?", Speaker::them);
    EXPECT_EQ(
        texts(panel->utterances.get()),
        (std::vector<std::string>{"them: We should move the launch to next week", "you: Short one",
                                  "them: can everyone see my screen right now?"}));

    // Nine seconds later the same words are the user's own.
    mainQueue.advanceBy(seconds(9));
    panel->addFinalLine("We should move the launch to next week", Speaker::you);
    EXPECT_EQ(panel->utterances.get().size(), 4u);

    settings.assistantEchoCancellation.set(false);
    panel->addFinalLine("We should move the launch to next week", Speaker::them);
    EXPECT_EQ(panel->utterances.get().size(), 5u);
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, MutingDropsMicrophoneAudioAndItsVolatileText) {
    settings.assistantEchoCancellation.set(false);
    const auto panel = capturingPanel();
    panel->setMicMuted(true);
    int fed = speechAnalyzer.appendedBufferCount();
    ASSERT_TRUE(speakIntoMicrophone(0.2f));
    run();
    EXPECT_EQ(speechAnalyzer.appendedBufferCount(), fed);
    panel->setVolatileText("hello", Speaker::you);
    EXPECT_EQ(panel->youVolatile.get(), "");
    ASSERT_TRUE(playSystemAudio(0.2f));
    run();
    EXPECT_GT(speechAnalyzer.appendedBufferCount(), fed) << "system audio keeps flowing";
    panel->setVolatileText("hi there", Speaker::them);
    EXPECT_EQ(panel->themVolatile.get(), "hi there");

    panel->setMicMuted(false);
    fed = speechAnalyzer.appendedBufferCount();
    ASSERT_TRUE(speakIntoMicrophone(0.2f));
    run();
    EXPECT_GT(speechAnalyzer.appendedBufferCount(), fed);
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, TheMicrophoneIsHeldForTheHoldOffAfterTheLoudspeakers) {
    settings.assistantEchoCancellation.set(true);
    const auto panel = capturingPanel();
    ASSERT_TRUE(playSystemAudio(0.0f));  // quiet: the noise floor drops
    ASSERT_TRUE(playSystemAudio(0.5f));  // loud
    run();
    const struct {
        double after;
        bool held;
    } cases[] = {{0.0, true}, {0.39, true}, {0.02, false}};
    for (const auto& c : cases) {
        mainQueue.advanceBy(seconds(c.after));
        const int fed = speechAnalyzer.appendedBufferCount();
        ASSERT_TRUE(speakIntoMicrophone(0.2f));
        run();
        EXPECT_EQ(speechAnalyzer.appendedBufferCount() == fed, c.held) << c.after;
    }
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, VolatileTextShowsOnlyWhileTheCurrentModeCaptures) {
    const auto panel = makeCapturing(Kind::panel);
    panel->setVolatileText("not yet", Speaker::them);
    EXPECT_EQ(panel->themVolatile.get(), "");
    panel->startCapture();
    run();
    panel->setVolatileText("now", Speaker::them);
    panel->setVolatileText("me too", Speaker::you);
    EXPECT_EQ(panel->themVolatile.get(), "now");
    EXPECT_EQ(panel->youVolatile.get(), "me too");
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, AQuestionOfThemWaitsForTheRunningAnswerInLiveAnswersOnly) {
    settings.assistantAutoAnswer.set(true);
    const auto panel = capturingPanel(true);
    panel->answering.set({AssistantMode::liveAnswers});
    panel->addFinalLine("What is the deadline?", Speaker::them);
    EXPECT_TRUE(panel->conversation(live).pendingAutoAnswer);
    EXPECT_FALSE(panel->conversation(meeting).pendingAutoAnswer);

    settings.assistantAutoAnswer.set(false);
    AssistantConversation reset = panel->conversation(live);
    reset.pendingAutoAnswer = false;
    panel->store(reset, live);
    panel->addFinalLine("And the budget?", Speaker::them);
    EXPECT_FALSE(panel->conversation(live).pendingAutoAnswer);
    stop(*panel);
}

TEST_F(LiveTranscriptLinesTest, TheLatestQuestionIsTheNewestQuestionOfThem) {
    const auto line = [](Speaker speaker, std::string text) {
        return AssistantUtterance::spoken(speaker, std::move(text), WallTime{});
    };
    const std::vector<AssistantUtterance> mixed = {
        line(Speaker::them, "Is it ready?"), line(Speaker::them, "What about Friday？"),
        line(Speaker::you, "Why?"), line(Speaker::them, "Let us see"),
        AssistantUtterance::picture(AssistantScreenshot{}, WallTime{})};
    EXPECT_EQ(AssistantCoordinator::latestQuestion(mixed), "What about Friday？");
    const std::vector<AssistantUtterance> noQuestion = {
        line(Speaker::them, "Fine"), line(Speaker::them, "Thanks"), line(Speaker::them, "")};
    EXPECT_EQ(AssistantCoordinator::latestQuestion(noQuestion), "Thanks");
    const std::vector<AssistantUtterance> onlyMine = {line(Speaker::you, "Any news?")};
    EXPECT_FALSE(AssistantCoordinator::latestQuestion(onlyMine));
}

}  // namespace
}  // namespace korvane
