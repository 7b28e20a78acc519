#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/testing/capture_fixture.h"

namespace korvane {
namespace {

using platform::AudioTransport;
using platform::MicrophoneAuthorization;

constexpr const char* kPreparing = "Preparing speech recognition…";

class CaptureStartTest : public testing::CaptureFixture {};

TEST_F(CaptureStartTest, AStartRunsTheMicrophoneTwoTranscribersAndTheTapInTheModesLanguage) {
    settings.assistantLanguage.set("en");
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    EXPECT_EQ(panel->statusMessage.get(), kPreparing);
    EXPECT_TRUE(panel->captureModes.get().empty()) << "capturing only once the start has run";
    run();

    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
    EXPECT_EQ(panel->captureStartedAt.get().at(AssistantMode::liveAnswers), mainQueue.now());
    EXPECT_TRUE(audio.inputEngine()->isRunning());
    EXPECT_EQ(audio.inputEngine()->recordingDevice(), std::optional<std::uint32_t>(1));
    EXPECT_TRUE(audio.systemAudioTap()->ioRunning()) << "the tap is armed after the microphone";
    EXPECT_EQ(speechAnalyzer.startCount(), 2) << "one transcriber per side";
    const auto pipeline = panel->audioPipelineForTest();
    EXPECT_EQ(pipeline.captureLanguage, "en");
    EXPECT_EQ(pipeline.captureLanguageOwner, AssistantMode::liveAnswers);
    EXPECT_FALSE(panel->statusMessage.get()) << "the microphone transcriber has started";
}

TEST_F(CaptureStartTest, StartsThatAreNotDueDoNothingAndSayNothing) {
    const auto chat = makeCapturing(Kind::chat);
    chat->startCapture();
    chat->toggleCapture();
    run();
    EXPECT_TRUE(chat->captureModes.get().empty()) << "chat never captures";
    EXPECT_FALSE(chat->statusMessage.get());

    const auto panel = make(Kind::panel);
    audio.inputEngine()->setDevice(1, {16000.0, 1, platform::AudioSampleType::float32, true});
    audio.inputEngine()->setDefaultDevice(1);
    panel->startCapture();
    panel->statusMessage.set("Something else");
    panel->startCapture();  // already starting
    EXPECT_EQ(panel->statusMessage.get(), "Something else");
    run();
    panel->statusMessage.set("Something else");
    panel->startCapture();  // already capturing
    run();
    EXPECT_EQ(panel->statusMessage.get(), "Something else");
    EXPECT_EQ(audio.inputEngine()->startCount(), 1);
}

TEST_F(CaptureStartTest, TheListenToggleStartsTheCurrentMode) {
    const auto panel = makeCapturing(Kind::panel);
    panel->toggleCapture();
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
}

TEST_F(CaptureStartTest, ASecondModeJoinsTheRunningAudioAndIsToldItsLanguage) {
    struct Case {
        const char* ownerLanguage;
        const char* joinerLanguage;
        std::optional<std::string> status;
    };
    const Case cases[] = {
        {"en", "en", std::nullopt},
        {"en", "de",
         "Transcribed in English — the language Assist started listening in. Answers still use "
         "this tab's own language."},
        {"zz", "en",
         "Transcribed in ZZ — the language Assist started listening in. Answers still use this "
         "tab's own language."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownerLanguage + std::string(" / ") + c.joinerLanguage);
        settings.assistantLanguage.set(c.ownerLanguage);
        settings.assistantMeetingLanguage.set(c.joinerLanguage);
        const auto panel = makeCapturing(Kind::panel);
        panel->startCapture();
        run();
        // A meeting conversation shown on the panel while live answers capture.
        panel->mode.set(AssistantMode::meetingNotes);
        panel->startCapture();
        EXPECT_EQ(panel->statusMessage.get(), kPreparing);
        run();
        EXPECT_EQ(panel->captureModes.get(),
                  (std::set{AssistantMode::liveAnswers, AssistantMode::meetingNotes}));
        EXPECT_EQ(audio.inputEngine()->startCount(), 1) << "the audio is not touched";
        EXPECT_EQ(panel->audioPipelineForTest().captureLanguageOwner, AssistantMode::liveAnswers);
        EXPECT_EQ(panel->statusMessage.get(), c.status);
        stop(*panel);
    }
}

TEST_F(CaptureStartTest, RefusedMicrophoneAccessStartsNothing) {
    audio.devicesSim().authorization = MicrophoneAuthorization::denied;
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    run();
    EXPECT_EQ(panel->statusMessage.get(), "Microphone access is needed for the assistant.");
    EXPECT_TRUE(panel->captureModes.get().empty());
    EXPECT_EQ(audio.inputEngine()->startCount(), 0);
    EXPECT_EQ(speechAnalyzer.startCount(), 0);
    panel->statusMessage.set(std::nullopt);
    audio.devicesSim().authorization = MicrophoneAuthorization::authorized;
    panel->startCapture();
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers})
        << "the failed start left the mode free to start again";
}

TEST_F(CaptureStartTest, AMicrophoneThatFailsLeavesNoPipelineBehind) {
    const auto panel = makeCapturing(Kind::panel);
    audio.inputEngine()->failStarts(1, Error{"audio.busy", "The device is busy."});
    panel->startCapture();
    run();
    EXPECT_EQ(panel->statusMessage.get(), "Couldn't start the microphone.");
    EXPECT_TRUE(logged(coordinatorLog, "Assistant mic start failed: "));
    EXPECT_TRUE(panel->captureModes.get().empty());
    const auto pipeline = panel->audioPipelineForTest();
    EXPECT_FALSE(pipeline.micTranscriber || pipeline.systemTranscriber || pipeline.micStream ||
                 pipeline.systemStream || pipeline.tapArmTask || pipeline.captureLanguage);
    EXPECT_FALSE(audio.systemAudioTap()->ioRunning());
}

class CaptureStartDownloadTest : public CaptureStartTest {
protected:
    CaptureStartDownloadTest() { assets = &missingAssets; }

    platform::SpeechAnalyzerSim missingAnalyzer{
        {.installedLocales = {}, .installableLocales = {"en-US"}}};
    SpeechAssets missingAssets{{missingAnalyzer, mainQueue, speechWorker, [] { return "en-US"; }}};
};

TEST_F(CaptureStartDownloadTest, AMissingModelIsDownloadedWithItsProgressShown) {
    missingAnalyzer.setInstaller([](const std::function<void(double)>& setFraction) {
        setFraction(0.426);
        return Result<void>();
    });
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    mainQueue.runPending();
    EXPECT_TRUE(panel->captureModes.get().empty()) << "waiting for the download";
    speechWorker.runAll();
    mainQueue.advanceBy(seconds(1));
    run();
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers});
    EXPECT_FALSE(panel->statusMessage.get());
    // How many progress texts show depends on the polling; the road around them does not.
    std::vector<std::string> road;
    bool progressShown = false;
    for (const std::string& shown : statusHistory) {
        if (shown.starts_with("Downloading the speech model… ") && shown.ends_with("%"))
            progressShown = true;
        else
            road.push_back(shown);
    }
    EXPECT_TRUE(progressShown);
    const std::vector<std::string> expected = {kPreparing, "Downloading the speech model…",
                                               kPreparing, "<none>"};
    EXPECT_EQ(road, expected);
}

TEST_F(CaptureStartDownloadTest, AFailedDownloadStartsNothing) {
    missingAnalyzer.setInstaller([](const std::function<void(double)>&) {
        return Result<void>(fail("speech.offline", "No connection."));
    });
    const auto panel = makeCapturing(Kind::panel);
    panel->startCapture();
    run();
    EXPECT_EQ(panel->statusMessage.get(),
              "Couldn't download the speech model. Check your internet connection and try again.");
    EXPECT_TRUE(logged(coordinatorLog, "Assistant speech model download failed: No connection."));
    EXPECT_TRUE(panel->captureModes.get().empty());
    EXPECT_EQ(audio.inputEngine()->startCount(), 0);
}

TEST_F(CaptureStartTest, DownloadProgressShowsOnlyOverTheDownloadText) {
    const auto panel = make(Kind::panel);
    panel->statusMessage.set("Downloading the speech model…");
    panel->reportModelDownload(0.379);
    run();
    EXPECT_EQ(panel->statusMessage.get(), "Downloading the speech model… 37%");
    panel->statusMessage.set("Something else");
    panel->reportModelDownload(0.5);
    run();
    EXPECT_EQ(panel->statusMessage.get(), "Something else");
}

TEST_F(CaptureStartTest, TheEchoGateWorksOnlyWhileTheOutputPlaysAloud) {
    struct Case {
        AudioTransport transport;
        bool headphones;
        bool echoCancellation;
        bool micHeldAfterLoudSystemAudio;
    };
    const Case cases[] = {
        {AudioTransport::usb, false, true, true},
        {AudioTransport::usb, false, false, false},
        {AudioTransport::bluetooth, false, true, false},
        {AudioTransport::builtIn, true, true, false},
        {AudioTransport::builtIn, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.transport)) +
                     (c.headphones ? " headphones" : ""));
        audio.devicesSim().outputs = {{7, "speakers", "Speakers", 2}};
        audio.devicesSim().defaultOutput = 7;
        audio.devicesSim().transports = {{7, c.transport}};
        audio.devicesSim().headphones = {{7, c.headphones}};
        settings.assistantEchoCancellation.set(c.echoCancellation);
        const auto panel = makeCapturing(Kind::panel);
        panel->startCapture();
        run();
        ASSERT_TRUE(playSystemAudio(0.5f));
        run();
        const int before = speechAnalyzer.appendedBufferCount();
        ASSERT_TRUE(speakIntoMicrophone(0.2f));
        run();
        EXPECT_EQ(speechAnalyzer.appendedBufferCount() == before, c.micHeldAfterLoudSystemAudio);
        stop(*panel);
    }
}

TEST_F(CaptureStartTest, MeetingCaptureStartsOnceInMeetingNotes) {
    const auto meetings = makeCapturing(Kind::meetings);
    meetings->startMeetingCapture();
    run();
    EXPECT_EQ(meetings->captureModes.get(), std::set{AssistantMode::meetingNotes});
    meetings->startMeetingCapture();
    run();
    EXPECT_EQ(audio.inputEngine()->startCount(), 1);
}

}  // namespace
}  // namespace korvane
