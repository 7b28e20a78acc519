// Taking the audio pipeline down in its fixed order, and restarting capture when the speech
// language of the mode that started it changes.

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/internal/sample_stream.h"
#include "assistant/speech/assistant_transcriber.h"
#include "core/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_session_queue.h"
#include "dictation/capture/system_audio_tap_engine.h"

namespace korvane {

void AssistantCoordinator::stopAudio(std::function<void()> done) {
    // 1. No new tap attempt.
    cancelSystemTapArming();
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

void AssistantCoordinator::stopTranscribers(std::function<void()> done) {
    const std::weak_ptr<int> alive = lifetime_;
    // Each transcriber is stopped on its own executor, after every block already queued there;
    // the next step comes back to the main queue.
    auto afterStop = [this, alive](std::shared_ptr<AssistantTranscriber> transcriber,
                                   std::function<void()> next) {
        if (!transcriber)
            return next();
        transcriber->stop([this, alive, transcriber, next = std::move(next)]() mutable {
            environment_.mainQueue.post([alive, transcriber = std::move(transcriber),
                                         next = std::move(next)]() mutable {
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
            captureLanguage_.reset();
            youVolatile.set("");
            themVolatile.set("");
            if (done)
                done();
        });
    });
}

void AssistantCoordinator::restartCapture(AssistantMode target) {
    // Only the mode whose language the running audio uses restarts it.
    if (!captureLanguage_ || captureLanguage_->owner != target)
        return;
    const std::set<AssistantMode> previous = captureModes.get();
    captureModes.set({});
    captureLanguage_.reset();
    refreshCaptureIndexes();

    const std::weak_ptr<int> alive = lifetime_;
    audioSession_->enqueue(
        [this, alive](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            stopAudio(std::move(done));
        },
        [this, alive, target, previous] {
            // A start that got in during the stop wins; the restart then starts nothing.
            if (alive.expired() || !captureModes.get().empty() || !starting_.empty())
                return;
            // The changed mode starts the audio in its new language; the others join it, one at
            // a time, in mode order.
            std::vector<AssistantMode> order{target};
            for (AssistantMode other : previous)
                if (other != target)
                    order.push_back(other);
            for (AssistantMode restarting : order)
                queueCaptureStart(restarting);
        });
}

AssistantCoordinator::AudioPipelineForTest AssistantCoordinator::audioPipelineForTest() const {
    return AudioPipelineForTest{
        .micTranscriber = micTranscriber_ != nullptr,
        .systemTranscriber = systemTranscriber_ != nullptr,
        .micStream = micStream_ != nullptr,
        .systemStream = systemStream_ != nullptr,
        .tapArmTask = tapArmTask_ != nullptr,
        .captureLanguage =
            captureLanguage_ ? std::optional(captureLanguage_->code) : std::nullopt,
        .captureLanguageOwner =
            captureLanguage_ ? std::optional(captureLanguage_->owner) : std::nullopt,
    };
}

}  // namespace korvane
