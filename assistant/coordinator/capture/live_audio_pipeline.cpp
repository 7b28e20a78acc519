// The audio pipeline of a live capture: its engines, the transcribers and sample streams built for
// each capture, what the sample routes let through on the audio threads, the start of each side's
// transcriber, and the teardown in its fixed order.

#include "assistant/coordinator/capture/live_audio_pipeline.h"

#include "assistant/coordinator/capture/internal/sample_stream.h"
#include "assistant/coordinator/capture/live_transcript.h"
#include "assistant/coordinator/capture/microphone_mute.h"
#include "assistant/coordinator/capture/system_audio_tap_arming.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "assistant/speech/assistant_transcriber.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/echo_gate.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

using Speaker = AssistantUtterance::Speaker;

}  // namespace

LiveAudioPipeline::LiveAudioPipeline(LiveAudioPipelineEnvironment environment)
    : environment_(std::move(environment)) {
    micEngine_ = environment_.makeMicrophone();
    systemTap_ = environment_.makeSystemTap();
    // The hold-off is measured on the audio threads, on the media clock.
    echoGate_ = std::make_unique<EchoGate>(environment_.mediaClock ? *environment_.mediaClock
                                                                   : systemClock());
    tapArming_ = std::make_unique<SystemAudioTapArming>(SystemAudioTapArmingEnvironment{
        .mainQueue = environment_.mainQueue,
        .settings = environment_.settings,
        .systemTap = *systemTap_,
        .captureModes = environment_.captureModes,
        .statusMessage = environment_.statusMessage,
    });
}

LiveAudioPipeline::~LiveAudioPipeline() {
    micEngine_->setOnSamples({});
    systemTap_->setOnSamples({});
    systemTap_->stop();
    (void)micEngine_->stop();
}

std::string LiveAudioPipeline::preparingText() {
    return localized("AssistantCoordinator", "Preparing speech recognition…");
}

bool LiveAudioPipeline::start(const std::string& language, AssistantMode owner) {
    // The gate only helps while the output plays aloud: headphones carry no echo.
    const AppSettings& settings = environment_.settings;
    echoGate_->reset(AudioRecorder::isSpeakerOutput(environment_.audioDevices,
                                                    settings.assistantOutputDeviceUID.get()) &&
                     settings.assistantEchoCancellation.get());

    wireTranscription(language);

    const Result<void> started =
        micEngine_->start(AudioRecorder::inputDeviceID(environment_.audioDevices,
                                                       settings.assistantInputDeviceUID.get()),
                          false);
    if (!started) {
        coordinatorLog().error("Assistant mic start failed: {}", started.error().message);
        return false;
    }
    language_ = Language{language, owner};
    return true;
}

void LiveAudioPipeline::armSystemTap() {
    tapArming_->arm();
}

void LiveAudioPipeline::wireTranscription(const std::string& language) {
    const Logger asr("app.korvane", "AssistantASR");
    micTranscriber_ = environment_.makeTranscriber(language, asr);
    systemTranscriber_ = environment_.makeTranscriber(language, asr);
    micStream_ = std::make_shared<AssistantSampleStream>(*micTranscriber_, lifetime_);
    systemStream_ = std::make_shared<AssistantSampleStream>(*systemTranscriber_, lifetime_);
    // The engines outlive their callbacks' use: the teardown clears them before stopping.
    micEngine_->setOnSamples([this, stream = micStream_](std::span<const float> block) {
        routeMicrophoneSamples(block, *stream);
    });
    systemTap_->setOnSamples([this, stream = systemStream_](std::span<const float> block) {
        routeSystemSamples(block, *stream);
    });
    // Each start is queued on its transcriber's executor ahead of every block, so blocks that
    // arrive before it has started wait behind it; its outcome comes back on the main queue.
    startFeed(Speaker::you);
    startFeed(Speaker::them);
}

void LiveAudioPipeline::routeMicrophoneSamples(std::span<const float> block,
                                               AssistantSampleStream& stream) const {
    if (environment_.microphoneMute.muted())
        return;
    // The loudspeakers were playing within the hold-off: what the microphone hears is their echo.
    if (echoGate_->holdsMicrophone(echoGate_->now()))
        return;
    stream.write(block);
}

void LiveAudioPipeline::routeSystemSamples(std::span<const float> block,
                                           AssistantSampleStream& stream) const {
    echoGate_->observe(block, echoGate_->now());
    stream.write(block);
}

void LiveAudioPipeline::startFeed(Speaker speaker) {
    const std::shared_ptr<AssistantTranscriber>& transcriber =
        speaker == Speaker::you ? micTranscriber_ : systemTranscriber_;
    const std::weak_ptr<int> alive = lifetime_;
    Scheduler& mainQueue = environment_.mainQueue;
    LiveTranscript& transcript = environment_.transcript;
    // The texts come on the analysis's thread; each becomes its own task on the main queue.
    auto onFinal = [alive, &mainQueue, &transcript, speaker](const std::string& text) {
        mainQueue.post([alive, &transcript, speaker, text] {
            if (!alive.expired())
                transcript.addFinalLine(text, speaker);
        });
    };
    auto onVolatile = [alive, &mainQueue, &transcript, speaker](const std::string& text) {
        mainQueue.post([alive, &transcript, speaker, text] {
            if (!alive.expired())
                transcript.setVolatileText(text, speaker);
        });
    };
    const std::weak_ptr<AssistantTranscriber> started = transcriber;
    transcriber->start(
        std::move(onFinal), std::move(onVolatile),
        [this, alive, &mainQueue, speaker, started](Result<void> outcome) {
            mainQueue.post([this, alive, speaker, started, outcome = std::move(outcome)] {
                if (alive.expired())
                    return;
                // A pipeline taken down meanwhile reports nothing.
                const std::shared_ptr<AssistantTranscriber> current =
                    speaker == Speaker::you ? micTranscriber_ : systemTranscriber_;
                if (!current || current != started.lock())
                    return;
                if (speaker == Speaker::them) {
                    if (!outcome)
                        coordinatorLog().error("System transcriber failed to start: {}",
                                               outcome.error().message);
                    return;
                }
                Observable<std::optional<std::string>>& status = environment_.statusMessage;
                if (!outcome) {
                    coordinatorLog().error("Mic transcriber failed to start: {}",
                                           outcome.error().message);
                    status.set(localized("AssistantCoordinator",
                                         "Speech recognition couldn't start. Check the assistant "
                                         "language in Settings and try again."));
                    return;
                }
                if (status.get() == preparingText())
                    status.set(std::nullopt);
            });
        });
}

void LiveAudioPipeline::stop(std::function<void()> done) {
    // 1. No new tap attempt.
    tapArming_->cancel();
    // 2. No further sample reaches the streams.
    micEngine_->setOnSamples({});
    systemTap_->setOnSamples({});
    // 3. The tap, then the microphone.
    systemTap_->stop();
    (void)micEngine_->stop();
    // 4. The streams end; what was written has been handed to the transcribers' executors.
    if (micStream_)
        micStream_->finish();
    if (systemStream_)
        systemStream_->finish();
    micStream_.reset();
    systemStream_.reset();
    // 5-7. The transcribers stop behind the blocks fed to them, one after the other.
    stopTranscribers(std::move(done));
}

void LiveAudioPipeline::stopTranscribers(std::function<void()> done) {
    const std::weak_ptr<int> alive = lifetime_;
    // Each transcriber is stopped on its own executor, after every block already queued there;
    // the next step comes back to the main queue. The executor may call back after this pipeline
    // is gone, so it reaches the main queue directly, never through this.
    Scheduler* const mainQueue = &environment_.mainQueue;
    auto afterStop = [alive, mainQueue](std::shared_ptr<AssistantTranscriber> transcriber,
                                        std::function<void()> next) {
        if (!transcriber)
            return next();
        transcriber->stop([alive, mainQueue, transcriber, next = std::move(next)]() mutable {
            mainQueue->post(
                [alive, transcriber = std::move(transcriber), next = std::move(next)]() mutable {
                    // The transcriber is released here, on the main queue, never on its executor.
                    transcriber.reset();
                    if (!alive.expired())
                        next();
                });
        });
    };
    std::shared_ptr<AssistantTranscriber> mic = micTranscriber_;
    std::shared_ptr<AssistantTranscriber> system = systemTranscriber_;
    afterStop(std::move(mic), [this, alive, afterStop, system = std::move(system),
                               done = std::move(done)]() mutable {
        afterStop(std::move(system), [this, alive, done = std::move(done)] {
            if (alive.expired())
                return;
            micTranscriber_.reset();
            systemTranscriber_.reset();
            language_.reset();
            environment_.youVolatile.set("");
            environment_.themVolatile.set("");
            if (done)
                done();
        });
    });
}

AssistantAudioPipelineForTest LiveAudioPipeline::forTest() const {
    return AssistantAudioPipelineForTest{
        .micTranscriber = micTranscriber_ != nullptr,
        .systemTranscriber = systemTranscriber_ != nullptr,
        .micStream = micStream_ != nullptr,
        .systemStream = systemStream_ != nullptr,
        .tapArmTask = tapArming_->isArming(),
        .captureLanguage = language_ ? std::optional(language_->code) : std::nullopt,
        .captureLanguageOwner = language_ ? std::optional(language_->owner) : std::nullopt,
    };
}

}  // namespace korvane
