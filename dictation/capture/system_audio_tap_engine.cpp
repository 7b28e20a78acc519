#include "dictation/capture/system_audio_tap_engine.h"

#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_mono_mix.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/system_audio_tap.h"
#include "platform/files/defaults_store.h"

namespace korvane {

std::string TapError::description() const {
    switch (kind) {
        case Kind::tapCreationFailed:
            return "Couldn't tap system audio.";
        case Kind::aggregateCreationFailed:
            return "Couldn't create the system-audio device.";
        case Kind::ioProcFailed:
            return "Couldn't start capturing system audio.";
        case Kind::formatUnavailable:
            return "The system-audio format is unavailable.";
    }
    return {};
}

SystemAudioTapEngine::SystemAudioTapEngine(platform::AudioSystem& audio,
                                           platform::DefaultsDomain& defaults)
    : audio_(audio), defaults_(defaults), tap_(audio.makeSystemAudioTap()) {}

SystemAudioTapEngine::~SystemAudioTapEngine() {
    stop();
}

std::optional<std::string> SystemAudioTapEngine::outputDeviceUID(
    platform::AudioDevices& devices, const std::optional<std::string>& preferred) {
    const auto session = devices.session();
    const auto outputs = AudioRecorder::listOutputDevices(devices);
    const auto listed = [&](const std::string& uid) {
        return std::any_of(outputs.begin(), outputs.end(),
                           [&](const AudioOutputDevice& device) { return device.uid == uid; });
    };
    if (preferred && !preferred->empty() && listed(*preferred))
        return preferred;
    if (auto defaultUID = AudioRecorder::defaultOutputDeviceUID(devices);
        defaultUID && listed(*defaultUID))
        return defaultUID;
    return std::nullopt;
}

Result<void, TapError> SystemAudioTapEngine::start(
    const std::optional<std::string>& outputDeviceUIDPreference) {
    stop();
    ioCallbackCount_ = 0;

    auto deviceUID = outputDeviceUID(audio_.devices(), outputDeviceUIDPreference);
    int status = tap_->createTap(deviceUID);
    if (status != 0 && deviceUID) {
        log_.error("Device-bound tap failed ({}); retrying global tap", status);
        deviceUID.reset();
        status = tap_->createTap(std::nullopt);
    }
    defaults_.set(kGrantedKey, platform::PlistValue(status == 0));
    if (status != 0)
        return fail(TapError{TapError::Kind::tapCreationFailed, status});
    tapCreated_ = true;

    const auto format = tap_->tapFormat();
    auto converter = format ? CaptureResampler::make(format->sampleRate) : std::nullopt;
    if (!converter) {
        stop();
        return fail(TapError{TapError::Kind::formatUnavailable, 0});
    }
    sourceFormat_ = format;
    converter_ = std::move(converter);

    status = tap_->startIO([this](const platform::AudioBufferList& buffers) { handleIO(buffers); });
    if (status != 0) {
        stop();
        return fail(TapError{TapError::Kind::ioProcFailed, status});
    }
    ioRunning_ = true;
    log_.debug("System audio tap started (device {}, source {})", deviceUID.value_or("global"),
               sourceFormat_->description());
    return {};
}

void SystemAudioTapEngine::setOnSamples(SamplesHandler handler) {
    std::lock_guard lock(callbackLock_);
    onSamples_ = std::move(handler);
}

void SystemAudioTapEngine::handleIO(const platform::AudioBufferList& buffers) {
    ioCallbackCount_.fetch_add(1, std::memory_order_relaxed);
    if (!sourceFormat_ || !converter_)
        return;
    const auto mono = systemAudioMonoBlock(buffers, *sourceFormat_);
    if (!mono || mono->empty())
        return;
    SampleBlock block;
    if (!converter_->process(*mono, block) || block.empty())
        return;
    std::lock_guard lock(callbackLock_);
    if (onSamples_)
        onSamples_(block);
}

void SystemAudioTapEngine::stop() {
    if (ioRunning_) {
        tap_->stopIO();
        ioRunning_ = false;
    }
    if (tapCreated_) {
        tap_->destroyTap();
        tapCreated_ = false;
    }
    converter_.reset();
    sourceFormat_.reset();
}

bool SystemAudioTapEngine::probeAccess() {
    return tap_->probeTapCreation() == 0;
}

}  // namespace korvane
