#include "dictation/capture/audio_capture_engine.h"

#include "core/localized.h"
#include "dictation/capture/microphone_converter.h"
#include "platform/audio/audio_input_engine.h"

namespace korvane {

namespace {
// Restart attempts after a configuration change; attempt n waits n x 0.3 s after the failure
// before it.
constexpr int kRestartAttempts = 5;
constexpr double kRestartStepSeconds = 0.3;
}  // namespace

Error microphoneUnavailableError() {
    return Error{"Korvane.Capture.1",
                 localized("AudioCaptureEngine", "Microphone is unavailable.")};
}

AudioCaptureEngine::AudioCaptureEngine(std::unique_ptr<platform::AudioInputEngine> engine,
                                       Scheduler& mainQueue)
    : engine_(std::move(engine)), mainQueue_(mainQueue) {}

AudioCaptureEngine::~AudioCaptureEngine() {
    configurationObserver_.reset();
    engine_->removeTap();
    if (engine_->isRunning())
        engine_->stop();
}

void AudioCaptureEngine::setOnLevel(LevelHandler handler) {
    std::lock_guard lock(callbacksLock_);
    onLevel_ = std::move(handler);
}

void AudioCaptureEngine::setOnSamples(SamplesHandler handler) {
    std::lock_guard lock(callbacksLock_);
    onSamples_ = std::move(handler);
}

void AudioCaptureEngine::setOnCaptureLost(CaptureLostHandler handler) {
    onCaptureLost_ = std::move(handler);
}

Result<void> AudioCaptureEngine::start(std::optional<std::uint32_t> deviceID, bool monitorOnly) {
    if (isCapturing_) {
        // A second start must not open a second stream next to the first.
        isCapturing_ = false;
        configurationObserver_.reset();
        tearDownEngine();
    }
    pendingRestart_.reset();
    monitorOnly_ = monitorOnly;
    deviceID_ = deviceID;
    ++generation_;
    {
        std::lock_guard lock(samplesLock_);
        samples_.clear();
    }
    auto started = startEngine();
    if (!started)
        return started;
    isCapturing_ = true;
    observeConfigurationChanges();
    return {};
}

Result<void> AudioCaptureEngine::startEngine() {
    if (const int status = engine_->selectInputDevice(deviceID_); status != 0 && deviceID_)
        log_.error("Could not select input device {}: OSStatus {}", *deviceID_, status);

    const auto format = engine_->inputFormat();
    if (!(format.sampleRate > 0.0))
        return fail(microphoneUnavailableError());
    auto converter = MicrophoneConverter::make(format);
    if (!converter)
        return fail(microphoneUnavailableError());
    converter_ = converter;
    if (converter->mixesDown()) {
        log_.notice(
            "Microphone delivers {} channels at {} Hz — mixing them down and raising the "
            "level",
            format.channelCount, static_cast<long>(format.sampleRate));
    }

    engine_->installTap(kBufferFrames, format,
                        [this, converter](const platform::AudioBufferList& buffer) {
                            process(buffer, *converter);
                        });
    auto started = engine_->start();
    if (!started) {
        engine_->removeTap();
        return started;
    }
    return {};
}

void AudioCaptureEngine::process(const platform::AudioBufferList& buffer,
                                 MicrophoneConverter& converter) {
    auto converted = converter.convert(buffer);
    if (!converted) {
        log_.error("Resample failed: {}", converted.error());
        return;
    }
    const SampleBlock& block = converted.value();
    if (block.empty())
        return;
    const float rms = rootMeanSquare(block);
    const bool monitorOnly = monitorOnly_;
    if (!monitorOnly) {
        std::lock_guard lock(samplesLock_);
        samples_.insert(samples_.end(), block.begin(), block.end());
    }
    std::lock_guard lock(callbacksLock_);
    if (!monitorOnly && onSamples_)
        onSamples_(block);
    if (onLevel_)
        onLevel_(meterLevel(rms));
}

void AudioCaptureEngine::observeConfigurationChanges() {
    if (configurationObserver_.active())
        return;
    std::weak_ptr<bool> alive = alive_;
    configurationObserver_ = engine_->observeConfigurationChanges([this, alive] {
        mainQueue_.post([this, alive] {
            if (alive.lock())
                restartAfterConfigurationChange(generation_, 1);
        });
    });
}

void AudioCaptureEngine::restartAfterConfigurationChange(std::int64_t generation, int attempt) {
    if (!isCapturing_ || generation != generation_)
        return;
    pendingRestart_.reset();
    tearDownEngine();
    auto restarted = startEngine();
    if (restarted) {
        log_.notice("Microphone restarted after a configuration change");
        return;
    }
    if (attempt >= kRestartAttempts) {
        log_.error("Microphone couldn't restart after a configuration change: {}",
                   restarted.error().message);
        // The capture is over in all but name: tell the owner, so a dictation ends with a
        // message instead of recording silence. stop() still returns the samples kept so far.
        if (onCaptureLost_)
            onCaptureLost_(restarted.error());
        return;
    }
    pendingRestart_ = mainQueue_.after(
        seconds(attempt * kRestartStepSeconds),
        [this, generation, attempt] { restartAfterConfigurationChange(generation, attempt + 1); });
}

void AudioCaptureEngine::tearDownEngine() {
    engine_->removeTap();
    if (engine_->isRunning())
        engine_->stop();
}

SampleBlock AudioCaptureEngine::stop() {
    isCapturing_ = false;
    ++generation_;
    pendingRestart_.reset();
    configurationObserver_.reset();
    tearDownEngine();
    if (converter_ && converter_->mixesDown()) {
        log_.notice("Microphone array capture ended; its level was raised by up to {:.1f} dB",
                    converter_->peakBoostDecibels());
    }
    converter_.reset();
    std::lock_guard lock(samplesLock_);
    return std::exchange(samples_, {});
}

}  // namespace korvane
