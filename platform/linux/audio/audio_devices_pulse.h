#pragma once

// AudioDevicesPulse: the audio devices as the PulseAudio server lists them. Inputs are its sources
// that are not the monitor of a sink, outputs its sinks; a device's id is the server's index, its
// UID the persistent source or sink name, its name the description. The microphone needs no
// permission on Linux beyond access to the server, so access is always authorised. Every query
// asks the server at once; when none runs the lists are empty. The connection to the server (and
// its thread) lasts while a query or a session does, so nothing stays open once nobody reads the
// devices. Safe from any thread.

#include "platform/audio/audio_devices.h"
#include "platform/linux/audio/pulse_connection.h"

namespace korvane::platform {

class AudioDevicesPulse final : public AudioDevices {
public:
    AudioDevicesPulse();

    std::vector<AudioDeviceRecord> inputDevices() override;
    std::vector<AudioDeviceRecord> outputDevices() override;
    std::optional<std::uint32_t> defaultOutputDevice() override;
    std::optional<AudioTransport> outputTransport(std::uint32_t deviceID) override;
    std::optional<bool> outputPlaysToHeadphones(std::uint32_t deviceID) override;
    std::shared_ptr<void> session() override;
    MicrophoneAuthorization microphoneAuthorization() override;
    void requestMicrophoneAccess(std::function<void(bool granted)> done) override;

private:
    PulseConnection connection_;
};

}  // namespace korvane::platform
