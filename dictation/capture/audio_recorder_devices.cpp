// The device functions of AudioRecorder: lists, look-ups by UID and the loudspeaker test. They keep
// no state and only read the platform's device port, so any thread may call them.

#include "dictation/capture/audio_recorder.h"
#include "platform/audio/audio_devices.h"

namespace korvane {

namespace {

// Devices with channels in this direction and a readable UID and name, in the platform's order.
template <class Device>
std::vector<Device> usableDevices(const std::vector<platform::AudioDeviceRecord>& records) {
    std::vector<Device> devices;
    for (const auto& record : records) {
        if (record.channelCount == 0 || !record.uid || !record.name)
            continue;
        devices.push_back(Device{record.id, *record.uid, *record.name});
    }
    return devices;
}

}  // namespace

std::vector<AudioInputDevice> AudioRecorder::listInputDevices(platform::AudioDevices& devices) {
    return usableDevices<AudioInputDevice>(devices.inputDevices());
}

std::vector<AudioOutputDevice> AudioRecorder::listOutputDevices(platform::AudioDevices& devices) {
    return usableDevices<AudioOutputDevice>(devices.outputDevices());
}

std::optional<std::uint32_t> AudioRecorder::inputDeviceID(platform::AudioDevices& devices,
                                                          const std::string& uid) {
    if (uid.empty())
        return std::nullopt;
    for (const auto& device : listInputDevices(devices)) {
        if (device.uid == uid)
            return device.id;
    }
    return std::nullopt;
}

std::optional<std::string> AudioRecorder::defaultOutputDeviceUID(platform::AudioDevices& devices) {
    const auto session = devices.session();
    const auto defaultID = devices.defaultOutputDevice();
    if (!defaultID)
        return std::nullopt;
    for (const auto& record : devices.outputDevices()) {
        if (record.id == *defaultID)
            return record.uid;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> AudioRecorder::outputDeviceID(platform::AudioDevices& devices,
                                                           const std::string& uid) {
    const auto session = devices.session();
    const auto outputs = listOutputDevices(devices);
    const auto idOf = [&](const std::string& wanted) -> std::optional<std::uint32_t> {
        for (const auto& device : outputs) {
            if (device.uid == wanted)
                return device.id;
        }
        return std::nullopt;
    };
    if (!uid.empty()) {
        if (auto found = idOf(uid))
            return found;
    }
    if (auto defaultUID = defaultOutputDeviceUID(devices))
        return idOf(*defaultUID);
    return std::nullopt;
}

bool AudioRecorder::isSpeakerOutput(platform::AudioDevices& devices, const std::string& deviceUID) {
    const auto session = devices.session();
    const auto deviceID = outputDeviceID(devices, deviceUID);
    if (!deviceID)
        return true;
    const auto transport = devices.outputTransport(*deviceID);
    if (!transport)
        return true;
    switch (*transport) {
        case platform::AudioTransport::bluetooth:
        case platform::AudioTransport::bluetoothLE:
            return false;
        case platform::AudioTransport::builtIn:
            return devices.outputPlaysToHeadphones(*deviceID) != std::optional<bool>(true);
        default:
            return true;
    }
}

}  // namespace korvane
