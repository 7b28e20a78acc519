#include "platform/linux/audio/audio_devices_pulse.h"

#include "platform/linux/audio/pulse_device_mapping.h"
#include "platform/linux/audio/pulse_introspection.h"

namespace korvane::platform {

AudioDevicesPulse::AudioDevicesPulse()
    : connection_("Korvane devices", "app.korvane.devices", PulseConnection::WhenUnused::stops) {}

std::shared_ptr<void> AudioDevicesPulse::session() {
    return std::make_shared<PulseConnection::Use>(connection_);
}

std::vector<AudioDeviceRecord> AudioDevicesPulse::inputDevices() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return {};
    std::vector<AudioDeviceRecord> devices;
    for (const auto& source : readSources(connection_)) {
        if (source.isMonitor)
            continue;
        devices.push_back(
            {source.index, source.name, source.description, source.sampleSpec.channels});
    }
    return devices;
}

std::vector<AudioDeviceRecord> AudioDevicesPulse::outputDevices() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return {};
    std::vector<AudioDeviceRecord> devices;
    for (const auto& sink : readSinks(connection_))
        devices.push_back({sink.index, sink.name, sink.description, sink.sampleSpec.channels});
    return devices;
}

std::optional<std::uint32_t> AudioDevicesPulse::defaultOutputDevice() {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return std::nullopt;
    const auto defaults = readServerDefaults(connection_);
    if (!defaults || defaults->sinkName.empty())
        return std::nullopt;
    const auto sink = readSink(connection_, defaults->sinkName);
    return sink ? std::optional(sink->index) : std::nullopt;
}

std::optional<AudioTransport> AudioDevicesPulse::outputTransport(std::uint32_t deviceID) {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return std::nullopt;
    const auto sink = readSink(connection_, deviceID);
    return sink ? std::optional(sinkTransport(*sink)) : std::nullopt;
}

std::optional<bool> AudioDevicesPulse::outputPlaysToHeadphones(std::uint32_t deviceID) {
    PulseConnection::Lock lock(connection_);
    if (!connection_.connect())
        return std::nullopt;
    const auto sink = readSink(connection_, deviceID);
    return sink ? sinkPlaysToHeadphones(*sink) : std::nullopt;
}

// PulseAudio asks no one: the microphone may be used when there is one to use.
MicrophoneAuthorization AudioDevicesPulse::microphoneAuthorization() {
    return inputDevices().empty() ? MicrophoneAuthorization::denied
                                  : MicrophoneAuthorization::authorized;
}

void AudioDevicesPulse::requestMicrophoneAccess(std::function<void(bool granted)> done) {
    done(microphoneAuthorization() == MicrophoneAuthorization::authorized);
}

}  // namespace korvane::platform
