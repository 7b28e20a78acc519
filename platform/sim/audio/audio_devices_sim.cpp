#include "platform/sim/audio/audio_devices_sim.h"

namespace korvane::platform {

std::optional<AudioTransport> AudioDevicesSim::outputTransport(std::uint32_t deviceID) {
    const auto found = transports.find(deviceID);
    return found == transports.end() ? std::nullopt : std::optional(found->second);
}

std::optional<bool> AudioDevicesSim::outputPlaysToHeadphones(std::uint32_t deviceID) {
    const auto found = headphones.find(deviceID);
    return found == headphones.end() ? std::nullopt : std::optional(found->second);
}

void AudioDevicesSim::requestMicrophoneAccess(std::function<void(bool granted)> done) {
    pending_.push_back(std::move(done));
}

void AudioDevicesSim::answerMicrophoneRequests(bool granted) {
    authorization = granted ? MicrophoneAuthorization::authorized : MicrophoneAuthorization::denied;
    auto answered = std::move(pending_);
    pending_.clear();
    for (auto& done : answered)
        done(granted);
}

}  // namespace korvane::platform
