// Capture as the program runs it, over a private PulseAudio daemon: the microphone is the daemon's
// virtual microphone, fed by the monitor of one null sink ("You"), and the system audio is the
// monitor of a second null sink ("Them"). Speech made by espeak-ng is played into either, and the
// live transcribers over PocketSphinx turn it into lines. Recognition is loose, so lines are
// matched by a few key words; every wait ends as soon as its condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/log_capture.h"
#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane {
namespace {

using platform::testing::PulseAudioServer;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

constexpr const char* kThemSink = "korvane_them";
// Generous for a machine that runs many tests at once.
constexpr auto kDeadline = std::chrono::seconds(120);

class LiveCapturePulseTest : public testing::AssistantCoordinatorFixture {
protected:
    void SetUp() override {
        ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
        audioSystem = &pulseAudio;
        requestMicrophoneAccess = [this](std::function<void(bool)> done) {
            pulseRecorder.requestMicrophoneAccess(std::move(done));
        };
        assets = &pocketSphinxAssets;
        makeTranscriber = [this](const std::string& languageCode, const Logger& log) {
            return makeAssistantTranscriber(languageCode, log, pocketSphinxAssets);
        };
        mediaClock = nullptr;
        settings.assistantLanguage.set("en");
    }

    // Runs the main queue with its virtual clock following real time (`speed` times faster)
    // until `done` holds or the deadline passes.
    bool pumpUntil(const std::function<bool()>& done, double speed = 1.0,
                   std::chrono::seconds deadline = kDeadline) {
        const auto limit = std::chrono::steady_clock::now() + deadline;
        auto last = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = std::chrono::steady_clock::now();
            mainQueue.advanceBy(std::chrono::duration_cast<Duration>((now - last) * speed));
            last = now;
        }
        return true;
    }
    // Plays while the main queue keeps running, as the program's event loop would.
    bool playAll(std::vector<std::future<bool>> plays) {
        const bool finished = pumpUntil([&] {
            return std::all_of(plays.begin(), plays.end(), [](const auto& play) {
                return play.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            });
        });
        return finished &&
               std::all_of(plays.begin(), plays.end(), [](auto& play) { return play.get(); });
    }
    std::future<bool> play(std::vector<float> speech, const char* sink) {
        return std::async(std::launch::async, [this, speech = std::move(speech), sink] {
            return server->play(speech, 16000.0, sink);
        });
    }
    // Starts capture on the panel and waits until the system audio delivers.
    bool startCapturing(AssistantCoordinator& panel) {
        panel.startCapture();
        return pumpUntil([&] {
            return !panel.captureModes.get().empty() && !panel.audioPipelineForTest().tapArmTask;
        });
    }
    bool stop(AssistantCoordinator& panel) {
        bool stopped = false;
        panel.stopAudio([&] { stopped = true; });
        return pumpUntil([&] { return stopped; });
    }
    static std::string linesOf(const AssistantCoordinator& panel,
                               AssistantUtteranceSpeaker speaker) {
        std::string joined;
        for (const AssistantUtterance& line : panel.utterances.get())
            if (line.speaker == speaker)
                joined += line.text + "\n";
        return joined;
    }
    static std::size_t countOf(const AssistantCoordinator& panel,
                               AssistantUtteranceSpeaker speaker) {
        const auto& lines = panel.utterances.get();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& line) { return line.speaker == speaker; }));
    }
    static bool holdsAnyOf(const std::string& text, const std::vector<std::string>& words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const auto& word) { return text.find(word) != std::string::npos; });
    }
    // `text` spoken `times` times, each followed by silence; the recogniser adapts to the voice
    // over the first.
    static std::vector<float> spoken(const std::string& text, int times, double lead = 0.3) {
        const auto phrase = platform::testing::espeakSpeech(text, 0.3, 1.5);
        std::vector<float> speech(static_cast<std::size_t>(lead * 16000), 0.f);
        for (int i = 0; i < times; ++i)
            speech.insert(speech.end(), phrase.begin(), phrase.end());
        return speech;
    }

    // Started first, so every PulseAudio client below talks to it.
    PulseAudioServer* server = PulseAudioServer::shared();
    platform::AudioSystemPulse pulseAudio;
    AudioRecorder pulseRecorder{pulseAudio, mainQueue};
    platform::SpeechAnalyzerPocketSphinx pocketSphinx;
    SerialQueue installer{"test.speech-assets"};
    SpeechAssets pocketSphinxAssets{
        {pocketSphinx, mainQueue, installer, [] { return std::string("en-US"); }}};
};

TEST_F(LiveCapturePulseTest, SpeechOfEachSideBecomesLinesOfItsSpeaker) {
    ASSERT_TRUE(server->loadModule("module-null-sink", std::string("sink_name=") + kThemSink));
    settings.assistantOutputDeviceUID.set(kThemSink);
    settings.assistantEchoCancellation.set(false);
    const auto panel = make(AssistantCoordinatorKind::panel);
    ASSERT_TRUE(startCapturing(*panel)) << panel->statusMessage.get().value_or("no status");

    const std::vector<std::string> yourWords = {"good", "morning", "everybody"};
    const std::vector<std::string> theirWords = {"one", "two", "three", "four", "five"};
    const auto bothSidesHeard = [&] {
        return holdsAnyOf(linesOf(*panel, AssistantUtteranceSpeaker::you), yourWords) &&
               holdsAnyOf(linesOf(*panel, AssistantUtteranceSpeaker::them), theirWords);
    };
    // On a loaded machine the recogniser can mishear a whole round of espeak's voice (the words
    // still become lines of the right side); the speech is then played once more.
    bool heard = false;
    for (int round = 0; round < 2 && !heard; ++round) {
        std::vector<std::future<bool>> plays;
        plays.push_back(play(spoken("good morning everybody", 3), PulseAudioServer::kNullSink));
        plays.push_back(play(spoken("one two three four five", 3), kThemSink));
        ASSERT_TRUE(playAll(std::move(plays))) << "the speech could not be played";
        heard = pumpUntil(bothSidesHeard, 1.0, round == 0 ? std::chrono::seconds(45) : kDeadline);
    }
    EXPECT_TRUE(heard) << "you:\n"
                       << linesOf(*panel, AssistantUtteranceSpeaker::you) << "them:\n"
                       << linesOf(*panel, AssistantUtteranceSpeaker::them);
    EXPECT_FALSE(holdsAnyOf(linesOf(*panel, AssistantUtteranceSpeaker::them), yourWords))
        << "the microphone's words are not the system audio's";
    ASSERT_TRUE(stop(*panel));
}

TEST_F(LiveCapturePulseTest, LoudspeakerEchoInTheMicrophoneGivesNoLineOfYours) {
    ASSERT_TRUE(server->loadModule("module-null-sink", std::string("sink_name=") + kThemSink));
    settings.assistantOutputDeviceUID.set(kThemSink);
    settings.assistantEchoCancellation.set(true);
    const auto panel = make(AssistantCoordinatorKind::panel);
    ASSERT_TRUE(startCapturing(*panel)) << panel->statusMessage.get().value_or("no status");

    // The loudspeakers' sound reaches the microphone a little after it plays.
    const std::string words = "good morning everybody how are you today";
    std::vector<std::future<bool>> plays;
    plays.push_back(play(spoken(words, 1, 0.3), kThemSink));
    plays.push_back(play(spoken(words, 1, 0.45), PulseAudioServer::kNullSink));
    ASSERT_TRUE(playAll(std::move(plays))) << "the speech could not be played";
    EXPECT_TRUE(pumpUntil([&] { return countOf(*panel, AssistantUtteranceSpeaker::them) >= 1; }));
    // Whatever the microphone would still say has come by now.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    pumpUntil([&] { return std::chrono::steady_clock::now() > settled; });
    // On a loaded machine a scrap at the speech's edge may pass the gate before the first loud
    // system block is seen; the speech itself never becomes a line of yours.
    const std::vector<std::string> spokenWords = {"good", "morning", "everybody", "today"};
    EXPECT_FALSE(holdsAnyOf(linesOf(*panel, AssistantUtteranceSpeaker::you), spokenWords))
        << linesOf(*panel, AssistantUtteranceSpeaker::you);
    EXPECT_LE(countOf(*panel, AssistantUtteranceSpeaker::you), 1u)
        << linesOf(*panel, AssistantUtteranceSpeaker::you);
    ASSERT_TRUE(stop(*panel));
}

TEST_F(LiveCapturePulseTest, TheListenToggleStopsARealCaptureAndLeavesNoStreamRunning) {
    ASSERT_TRUE(server->loadModule("module-null-sink", std::string("sink_name=") + kThemSink));
    settings.assistantOutputDeviceUID.set(kThemSink);
    const auto panel = make(AssistantCoordinatorKind::panel);
    panel->toggleCapture();
    ASSERT_TRUE(pumpUntil([&] {
        return !panel->captureModes.get().empty() && !panel->audioPipelineForTest().tapArmTask;
    })) << panel->statusMessage.get().value_or("no status");
    EXPECT_GE(server->clientRecordStreams(), 2) << "the microphone and the system audio";

    panel->toggleCapture();
    EXPECT_TRUE(panel->captureModes.get().empty());
    EXPECT_TRUE(pumpUntil([&] {
        return !panel->audioPipelineForTest().micTranscriber && server->clientRecordStreams() == 0;
    })) << server->clientRecordStreams()
        << " record streams left";
}

TEST_F(LiveCapturePulseTest, AMissingSystemAudioMonitorIsReArmedUntilOneAppears) {
    // The microphone is a tone source of its own; no output, so no monitor, exists at first.
    ASSERT_TRUE(server->loadModule("module-sine-source", "source_name=korvane_tone"));
    if (const std::optional<int> microphone = server->microphoneModule()) {
        ASSERT_TRUE(server->unloadModule(*microphone));
    }
    ASSERT_TRUE(server->pactl({"unload-module", "module-null-sink"}));
    settings.assistantInputDeviceUID.set("korvane_tone");
    testing::LogCapture log("AssistantCoordinator");
    const auto panel = make(AssistantCoordinatorKind::panel);
    panel->startCapture();
    const auto failedAttempts = [&] {
        int count = 0;
        for (const std::string& message : log.messages())
            count += message.starts_with("System tap attempt") ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(pumpUntil([&] { return failedAttempts() >= 3; }, 4.0));
    EXPECT_EQ(panel->captureModes.get(), std::set{AssistantMode::liveAnswers})
        << "the microphone works meanwhile";
    EXPECT_EQ(panel->statusMessage.get(), AssistantCoordinator::systemAudioRetryText());

    ASSERT_TRUE(server->loadModule("module-null-sink", "sink_name=korvane_later"));
    EXPECT_TRUE(pumpUntil([&] { return !panel->audioPipelineForTest().tapArmTask; }, 4.0));
    EXPECT_NE(panel->statusMessage.get(), AssistantCoordinator::systemAudioRetryText());
    ASSERT_TRUE(stop(*panel));
}

}  // namespace
}  // namespace korvane
