#pragma once

// AudioDevicesSim: an in-memory device port for tests. The test lists the devices, picks the
// default output, says how each output is attached, and answers the microphone question when the
// code asks. One thread at a time.

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_devices.h"

namespace korvane::platform {

class AudioDevicesSim final : public AudioDevices {
public:
    std::vector<AudioDeviceRecord> inputDevices() override { return inputs; }
    std::vector<AudioDeviceRecord> outputDevices() override { return outputs; }
    std::optional<std::uint32_t> defaultOutputDevice() override { return defaultOutput; }
    std::optional<AudioTransport> outputTransport(std::uint32_t deviceID) override;
    std::optional<bool> outputPlaysToHeadphones(std::uint32_t deviceID) override;
    std::shared_ptr<void> session() override { return session_; }
    MicrophoneAuthorization microphoneAuthorization() override { return authorization; }
    void requestMicrophoneAccess(std::function<void(bool granted)> done) override;

    // Answers the questions asked so far, as the user would; the answer also becomes the status.
    void answerMicrophoneRequests(bool granted);
    std::size_t pendingMicrophoneRequests() const { return pending_.size(); }
    // Sessions their holders keep now.
    long openSessions() const { return session_.use_count() - 1; }

    std::vector<AudioDeviceRecord> inputs;
    std::vector<AudioDeviceRecord> outputs;
    std::optional<std::uint32_t> defaultOutput;
    std::map<std::uint32_t, AudioTransport> transports;
    std::map<std::uint32_t, bool> headphones;
    MicrophoneAuthorization authorization = MicrophoneAuthorization::authorized;

private:
    std::vector<std::function<void(bool)>> pending_;
    std::shared_ptr<int> session_ = std::make_shared<int>(0);
};

}  // namespace korvane::platform
