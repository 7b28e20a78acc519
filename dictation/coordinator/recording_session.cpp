#include "dictation/coordinator/recording_session.h"

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/coordinator/engine_readiness.h"
#include "dictation/coordinator/live_feed.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/transcription/transcription_service.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

constexpr double kRecordingSampleRate = 16000.0;

}  // namespace

RecordingSession::RecordingSession(RecordingSessionEnvironment environment)
    : env_(std::move(environment)),
      liveFeed_(
          std::make_unique<LiveFeed>(env_.mainQueue, env_.transcription, env_.recorder.engine())) {}

RecordingSession::~RecordingSession() {
    *alive_ = false;
}

void RecordingSession::beginTranslatedDictation(bool translate) {
    if (env_.state.get() != DictationState::idle)
        return;
    const SpeechModelChoice model = env_.readiness.selectedSpeechModel();
    if (env_.readiness.speechModelMissing(model))
        return;
    if (translate && !env_.readiness.ensureTranslationReady())
        return;
    purpose_ = {};
    if (translate)
        purpose_.translationTarget = env_.settings.translationTarget();
    requestMicrophoneThen([this, model] { startDictationRecording(model); });
}

void RecordingSession::requestMicrophoneThen(std::function<void()> granted) {
    // A microphone refused before is not asked for again: the user is told it is refused.
    if (env_.recorder.microphoneDenied()) {
        env_.feedback.showError(localized("Coordinator", "Microphone access is denied."));
        env_.feedback.openSettings({SettingsPane::general, std::nullopt});
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    env_.recorder.requestMicrophoneAccess([this, alive, granted = std::move(granted)](bool ok) {
        if (alive.expired())
            return;
        if (!ok) {
            env_.feedback.showError(
                localized("Coordinator", "Microphone access is required to record."));
            env_.feedback.openSettings({SettingsPane::general, std::nullopt});
            return;
        }
        granted();
    });
}

void RecordingSession::startDictationRecording(const SpeechModelChoice& model) {
    if (env_.state.get() != DictationState::idle || !startRecorder())
        return;
    showRecordingStarted(model);
}

void RecordingSession::startSpokenRecording(const SpeechModelChoice& model,
                                            std::optional<std::string> selection) {
    if (!startRecorder())
        return;
    purpose_ = {};
    purpose_.editingSelection = std::move(selection);
    purpose_.reminder = !purpose_.editingSelection;
    showRecordingStarted(model);
}

bool RecordingSession::startRecorder() {
    if (Result<void> started = env_.recorder.start(env_.settings.inputDeviceUID.get()); !started) {
        env_.feedback.showError(started.error().message);
        return false;
    }
    return true;
}

void RecordingSession::showRecordingStarted(const SpeechModelChoice& model) {
    env_.state.set(DictationState::recording);
    env_.feedback.setStatusText(std::nullopt);
    if (model.supportsStreaming)
        liveFeed_->start(model.engine);
    const std::string& language = env_.settings.dictationLanguage.get();
    env_.feedback.hud().showRecording(
        language == "auto" ? std::nullopt : std::optional<std::string>(language),
        purpose_.translationTarget, purpose_.editingSelection.has_value(), purpose_.reminder);
    env_.feedback.playSoundIfEnabled(true);
    startLevelMonitoring();
}

void RecordingSession::startLevelMonitoring() {
    if (!env_.settings.voiceThresholdEnabled.get())
        return;
    speechStartedAt_.reset();
    lastVoiceAt_.reset();
    levelSubscription_ = env_.recorder.level.subscribe([this](float level) { handleLevel(level); });
}

void RecordingSession::handleLevel(float level) {
    if (env_.state.get() != DictationState::recording)
        return;
    const MonotonicTime now = env_.mainQueue.clock().monotonicNow();
    if (level >= static_cast<float>(env_.settings.voiceThreshold.get())) {
        if (!speechStartedAt_)
            speechStartedAt_ = now;
        lastVoiceAt_ = now;
        return;
    }
    if (!speechStartedAt_ || !lastVoiceAt_)
        return;
    const std::chrono::duration<double> spoken = now - *speechStartedAt_;
    const std::chrono::duration<double> silent = now - *lastVoiceAt_;
    if (spoken.count() >= env_.settings.minSpeechDuration.get() &&
        silent.count() >= env_.settings.speechSilenceTimeout.get())
        stopRecording(true);
}

void RecordingSession::stopRecording(bool process) {
    if (env_.state.get() != DictationState::recording)
        return;
    levelSubscription_.reset();
    speechStartedAt_.reset();
    lastVoiceAt_.reset();
    std::vector<float> samples = env_.recorder.stop();
    env_.feedback.playSoundIfEnabled(false);
    RecordingPurpose purpose = std::exchange(purpose_, {});
    if (process) {
        env_.feedback.hud().markProcessing();
        env_.state.set(DictationState::processing);
        const SpeechModelChoice model = env_.readiness.selectedSpeechModel();
        const double duration = static_cast<double>(samples.size()) / kRecordingSampleRate;
        log_.debug("Stopped: {} samples ({:.2f}s)", samples.size(), duration);
        env_.finish({std::move(samples), model, duration, std::move(purpose)});
        return;
    }
    env_.feedback.hideHud();
    TranscriptionService& transcription = env_.transcription;
    endLiveFeed([&transcription] { transcription.cancelLiveSession(); });
    env_.state.set(DictationState::idle);
}

void RecordingSession::handleEscape() {
    if (env_.state.get() == DictationState::recording && env_.settings.escToStop.get())
        stopRecording(env_.settings.processAudioAfterEsc.get());
}

bool RecordingSession::recordingReminder() const {
    return env_.state.get() == DictationState::recording && purpose_.reminder;
}

void RecordingSession::endLiveFeed(std::function<void()> done) {
    liveFeed_->end(std::move(done));
}

}  // namespace korvane
