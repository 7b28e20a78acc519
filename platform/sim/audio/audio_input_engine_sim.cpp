#include "platform/sim/audio/audio_input_engine_sim.h"

#include <algorithm>

namespace korvane::platform {

AudioInputEngineSim::AudioInputEngineSim() {
    // A plain one-channel microphone at 48 kHz, the default input.
    devices_[1] = AudioStreamFormat{48000.0, 1, AudioSampleType::float32, true};
    defaultDevice_ = 1;
}

AudioInputEngineSim::~AudioInputEngineSim() = default;

int AudioInputEngineSim::selectInputDevice(std::optional<std::uint32_t> deviceID) {
    if (deviceID && !devices_.count(*deviceID)) {
        selected_.reset();
        return kNoSuchDeviceStatus;
    }
    selected_ = deviceID;
    return 0;
}

std::optional<std::uint32_t> AudioInputEngineSim::currentDevice() const {
    if (selected_ && devices_.count(*selected_))
        return selected_;
    if (defaultDevice_ && devices_.count(*defaultDevice_))
        return defaultDevice_;
    return std::nullopt;
}

AudioStreamFormat AudioInputEngineSim::inputFormat() {
    const auto device = currentDevice();
    return device ? devices_.at(*device) : AudioStreamFormat{};
}

void AudioInputEngineSim::installTap(std::uint32_t bufferFrames, const AudioStreamFormat& format,
                                     TapHandler handler) {
    tapFrames_ = bufferFrames;
    tapFormat_ = format;
    tap_ = std::move(handler);
}

void AudioInputEngineSim::removeTap() {
    tap_ = nullptr;
}

void AudioInputEngineSim::failStarts(int count, Error error) {
    failuresLeft_ = count;
    failure_ = std::move(error);
}

Result<void> AudioInputEngineSim::start() {
    ++startCount_;
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        return fail(failure_);
    }
    const auto device = currentDevice();
    if (!device)
        return fail("sim.noInput", "No input device");
    if (!running_) {
        ++openStreams_;
        mostOpen_ = std::max(mostOpen_, openStreams_);
    }
    running_ = true;
    recording_ = device;
    return {};
}

void AudioInputEngineSim::stop() {
    if (running_)
        --openStreams_;
    running_ = false;
    recording_.reset();
}

Subscription AudioInputEngineSim::observeConfigurationChanges(std::function<void()> onChange) {
    const int id = nextObserver_++;
    observers_[id] = std::move(onChange);
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.lock())
            observers_.erase(id);
    });
}

bool AudioInputEngineSim::deliver(const AudioBufferList& buffer) {
    if (!running_ || !tap_)
        return false;
    tap_(buffer);
    return true;
}

bool AudioInputEngineSim::deliverFloat(std::span<const float> interleaved) {
    const std::uint32_t channels = std::max<std::uint32_t>(tapFormat_.channelCount, 1);
    const AudioBufferRef ref{interleaved.data(), interleaved.size_bytes(), channels};
    return deliver(AudioBufferList{std::span(&ref, 1),
                                   static_cast<std::uint32_t>(interleaved.size() / channels)});
}

void AudioInputEngineSim::changeConfiguration() {
    // Like a platform engine, the sim stops when the hardware under it changes.
    stop();
    auto snapshot = observers_;
    for (auto& [id, observer] : snapshot)
        observer();
}

std::optional<std::uint32_t> AudioInputEngineSim::recordingDevice() const {
    return recording_;
}

}  // namespace korvane::platform
