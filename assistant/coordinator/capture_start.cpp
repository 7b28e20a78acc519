// Starting capture for a mode: the listen toggle, the start queued behind any pending stop,
// joining a capture that already runs in another mode, the microphone permission, the speech
// language and its model, the echo gate, the two transcribers with their sample streams, and the
// microphone. Arming the system-audio tap follows the microphone's start.

#include <fmt/format.h>

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/internal/sample_stream.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/audio_session_queue.h"
#include "dictation/capture/echo_gate.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/translation_language.h"

namespace korvane {

namespace {

std::string preparingText() {
    return localized("AssistantCoordinator", "Preparing speech recognition…");
}

std::string downloadingText() {
    return localized("AssistantCoordinator", "Downloading the speech model…");
}

}  // namespace

void AssistantCoordinator::toggleCapture() {
    if (captureModes.get().contains(mode.get())) {
        stopCapture(mode.get());
        return;
    }
    if (mode.get() == AssistantMode::chat)
        switchMode(AssistantMode::liveAnswers);
    startCapture();
}

void AssistantCoordinator::startCapture() {
    const AssistantMode starting = mode.get();
    if (captureModes.get().contains(starting) || starting_.contains(starting) ||
        starting == AssistantMode::chat)
        return;
    statusMessage.set(preparingText());
    queueCaptureStart(starting);
}

void AssistantCoordinator::queueCaptureStart(AssistantMode starting) {
    starting_.insert(starting);
    // Queued behind every stop and restart handed in before it, so a pipeline is never built
    // while an older one is still being taken down.
    const std::weak_ptr<int> alive = lifetime_;
    audioSession_->enqueue(
        [this, alive, starting](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            beginCapture(starting, std::move(done));
        },
        [this, alive, starting] {
            if (!alive.expired())
                starting_.erase(starting);
        });
}

void AssistantCoordinator::beginCapture(AssistantMode starting, std::function<void()> done) {
    if (captureLanguage_) {
        joinCapture(starting, captureLanguage_->code, captureLanguage_->owner);
        return done();
    }
    startAudio(starting, [done = std::move(done)](bool) { done(); });
}

void AssistantCoordinator::markCapturing(AssistantMode capturing) {
    std::set<AssistantMode> modes = captureModes.get();
    modes.insert(capturing);
    captureModes.set(std::move(modes));
    std::map<AssistantMode, WallTime> started = captureStartedAt.get();
    started[capturing] = environment_.mainQueue.clock().now();
    captureStartedAt.set(std::move(started));
    refreshCaptureIndexes();
}

void AssistantCoordinator::joinCapture(AssistantMode joining, const std::string& code,
                                       AssistantMode owner) {
    markCapturing(joining);

    if (assistantLanguageFor(environment_.settings, joining) == code) {
        clearStatus(preparingText());
        return;
    }
    statusMessage.set(fmt::format(
        fmt::runtime(localized("AssistantCoordinator",
                               "Transcribed in {} — the language {} started listening in. Answers "
                               "still use this tab's own language.")),
        TranslationLanguage{code}.displayName(), title(owner)));
}

void AssistantCoordinator::startAudio(AssistantMode starting, std::function<void(bool)> done) {
    const std::weak_ptr<int> alive = lifetime_;
    auto granted = [this, alive, starting, done = std::move(done)](bool allowed) mutable {
        if (alive.expired())
            return done(false);
        if (!allowed) {
            statusMessage.set(
                localized("AssistantCoordinator", "Microphone access is needed for the assistant."));
            return done(false);
        }
        const std::string language = assistantLanguageFor(environment_.settings, starting);
        SpeechAssets& assets = environment_.speechAssets;
        const std::string locale = assets.speechLocale(language);
        if (assets.isSpeechLocaleInstalled(locale))
            return startAudioInLanguage(starting, language, std::move(done));

        statusMessage.set(downloadingText());
        assets.installSpeechAssets(
            locale,
            [this, alive](double fraction) {
                if (!alive.expired())
                    reportModelDownload(fraction);
            },
            [this, alive, starting, language, done = std::move(done)](Result<void> installed) {
                if (alive.expired())
                    return done(false);
                if (!installed) {
                    log_.error("Assistant speech model download failed: {}",
                               installed.error().message);
                    statusMessage.set(localized("AssistantCoordinator",
                                                "Couldn't download the speech model. Check your "
                                                "internet connection and try again."));
                    return done(false);
                }
                startAudioInLanguage(starting, language, done);
            });
    };
    if (!environment_.requestMicrophoneAccess)
        return granted(true);
    environment_.requestMicrophoneAccess(std::move(granted));
}

void AssistantCoordinator::startAudioInLanguage(AssistantMode starting,
                                                const std::string& language,
                                                std::function<void(bool)> done) {
    youVolatile.set("");
    themVolatile.set("");
    statusMessage.set(preparingText());

    // The gate only helps while the output plays aloud: headphones carry no echo.
    const AppSettings& settings = environment_.settings;
    echoGate_->reset(
        AudioRecorder::isSpeakerOutput(environment_.audioDevices,
                                       settings.assistantOutputDeviceUID.get()) &&
        settings.assistantEchoCancellation.get());

    wireTranscription(language);

    const Result<void> started = micEngine_->start(
        AudioRecorder::inputDeviceID(environment_.audioDevices,
                                     settings.assistantInputDeviceUID.get()),
        false);
    if (!started) {
        log_.error("Assistant mic start failed: {}", started.error().message);
        statusMessage.set(localized("AssistantCoordinator", "Couldn't start the microphone."));
        stopAudio([done = std::move(done)] { done(false); });
        return;
    }

    captureLanguage_ = CaptureLanguage{language, starting};
    markCapturing(starting);
    armSystemTap();
    done(true);
}

void AssistantCoordinator::wireTranscription(const std::string& language) {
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
    startFeed(AssistantUtterance::Speaker::you);
    startFeed(AssistantUtterance::Speaker::them);
}

void AssistantCoordinator::clearStatus(const std::string& text) {
    if (statusMessage.get() == text)
        statusMessage.set(std::nullopt);
}

void AssistantCoordinator::reportModelDownload(double fraction) {
    const std::weak_ptr<int> alive = lifetime_;
    environment_.mainQueue.post([this, alive, fraction] {
        if (alive.expired())
            return;
        const std::string downloading = downloadingText();
        const std::optional<std::string>& shown = statusMessage.get();
        // Another step's text stays: only the download's own line shows its progress.
        if (!shown || !shown->starts_with(downloading))
            return;
        statusMessage.set(
            fmt::format("{} {}%", downloading, static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100)));
    });
}

}  // namespace korvane
