#pragma once

// LiveAudioPipeline: the audio a live capture listens to. It owns the microphone engine, the
// system-audio tap and the echo gate (made once, reused for every capture) and, while capture
// runs, one live transcriber per side with the sample stream that feeds it. The microphone's
// samples pass only while it is not muted and the loudspeakers are not echoing; the transcribers'
// texts come back on the main queue into the live transcript. The pipeline is taken down in a
// fixed order; it remembers the speech language it runs in and the mode that started it.
//
// Main thread, except the sample routes, which run on the audio threads.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "assistant/coordinator/assistant_utterance.h"
#include "core/observable.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AppSettings;
class AssistantSampleStream;
class AssistantTranscriber;
class AudioCaptureEngine;
class Clock;
class EchoGate;
class LiveTranscript;
class Logger;
class MicrophoneMute;
class Scheduler;
class SystemAudioTapArming;
class SystemAudioTapEngine;

namespace platform {
class AudioDevices;
}  // namespace platform

// What of the audio pipeline exists now.
struct AssistantAudioPipelineForTest {
    bool micTranscriber = false;
    bool systemTranscriber = false;
    bool micStream = false;
    bool systemStream = false;
    bool tapArmTask = false;
    std::optional<std::string> captureLanguage;
    std::optional<AssistantMode> captureLanguageOwner;
};

// What the pipeline works with; every reference outlives it.
struct LiveAudioPipelineEnvironment {
    Scheduler& mainQueue;
    // The input and output devices and the echo cancellation the user chose.
    const AppSettings& settings;
    platform::AudioDevices& audioDevices;
    // Make the microphone engine and the system-audio tap, once, at construction.
    std::function<std::unique_ptr<AudioCaptureEngine>()> makeMicrophone;
    std::function<std::unique_ptr<SystemAudioTapEngine>()> makeSystemTap;
    // Makes one live transcriber of `languageCode` logging to `log`, on a serial executor of its
    // own that it keeps (and drains) for as long as the transcriber lives.
    std::function<std::shared_ptr<AssistantTranscriber>(const std::string& languageCode,
                                                        const Logger& log)>
        makeTranscriber;
    // The clock the echo hold-off reads on the audio threads; null: the monotonic clock.
    const Clock* mediaClock = nullptr;
    const MicrophoneMute& microphoneMute;
    // Where the transcribers' texts go.
    LiveTranscript& transcript;
    // The tap is armed while any mode captures.
    const Observable<std::set<AssistantMode>>& captureModes;
    Observable<std::optional<std::string>>& statusMessage;
    Observable<std::string>& youVolatile;
    Observable<std::string>& themVolatile;
};

class LiveAudioPipeline {
public:
    // The speech language of the running audio and the mode that started it.
    struct Language {
        std::string code;
        AssistantMode owner = AssistantMode::liveAnswers;
    };

    explicit LiveAudioPipeline(LiveAudioPipelineEnvironment environment);
    // The audio threads stop calling into the pipeline before any of it goes.
    ~LiveAudioPipeline();
    LiveAudioPipeline(const LiveAudioPipeline&) = delete;
    LiveAudioPipeline& operator=(const LiveAudioPipeline&) = delete;

    // Builds the transcribers of `language` and starts the microphone for `owner`; false, with
    // the failure logged, when the microphone does not start (the caller takes the rest down).
    bool start(const std::string& language, AssistantMode owner);
    // Starts arming the system-audio tap.
    void armSystemTap();
    // Takes the whole pipeline down in a fixed order (tap arming, callbacks, tap and microphone,
    // streams, transcribers) and forgets the language and the volatile texts; `done` runs on the
    // main queue when all of it has ended.
    void stop(std::function<void()> done);
    const std::optional<Language>& language() const { return language_; }
    void forgetLanguage() { language_.reset(); }
    AssistantAudioPipelineForTest forTest() const;

    // The status line while the speech recognition gets ready.
    static std::string preparingText();

private:
    // What the two sides' audio callbacks let through, on the audio threads.
    void routeMicrophoneSamples(std::span<const float> block, AssistantSampleStream& stream) const;
    void routeSystemSamples(std::span<const float> block, AssistantSampleStream& stream) const;
    void wireTranscription(const std::string& language);
    // Starts a side's transcriber, whose texts come back on the main queue.
    void startFeed(AssistantUtterance::Speaker speaker);
    void stopTranscribers(std::function<void()> done);

    LiveAudioPipelineEnvironment environment_;
    std::unique_ptr<AudioCaptureEngine> micEngine_;
    std::unique_ptr<SystemAudioTapEngine> systemTap_;
    std::unique_ptr<EchoGate> echoGate_;
    std::unique_ptr<SystemAudioTapArming> tapArming_;
    std::shared_ptr<AssistantTranscriber> micTranscriber_;
    std::shared_ptr<AssistantTranscriber> systemTranscriber_;
    std::shared_ptr<AssistantSampleStream> micStream_;
    std::shared_ptr<AssistantSampleStream> systemStream_;
    std::optional<Language> language_;
    // Posted work, transcriber callbacks and fed blocks hold this weakly, so they do nothing once
    // the pipeline is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
