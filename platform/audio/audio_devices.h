#pragma once

// AudioDevices: the machine's audio devices as the platform lists them, the default output, how an
// output device plays its sound (its transport, and whether headphones are its current output),
// and the microphone permission. Every query answers at once from the platform; nothing is cached.
// Failures never throw: a device whose property cannot be read has it absent, a failed list is
// empty. A platform that must connect to a service to answer may connect for each query; a
// session keeps that connection for a run of queries. Safe from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

struct AudioDeviceRecord {
    std::uint32_t id = 0;             // the platform's id; valid while the device stays present
    std::optional<std::string> uid;   // persistent, stable across restarts and re-plugging
    std::optional<std::string> name;  // for people
    std::uint32_t channelCount = 0;   // channels in this direction; 0: none

    bool operator==(const AudioDeviceRecord&) const = default;
};

enum class AudioTransport {
    builtIn,
    bluetooth,
    bluetoothLE,
    usb,
    hdmi,
    displayPort,
    virtualDevice,
    other
};

enum class MicrophoneAuthorization { authorized, notDetermined, denied, restricted };

class AudioDevices {
public:
    virtual ~AudioDevices() = default;

    // Devices that can record, and devices that can play, in the platform's order.
    virtual std::vector<AudioDeviceRecord> inputDevices() = 0;
    virtual std::vector<AudioDeviceRecord> outputDevices() = 0;
    // The output the system plays to by default; absent when there is none or it cannot be read.
    virtual std::optional<std::uint32_t> defaultOutputDevice() = 0;
    // How an output device is attached; absent when it cannot be read.
    virtual std::optional<AudioTransport> outputTransport(std::uint32_t deviceID) = 0;
    // Whether a built-in output currently plays to headphones; absent when it cannot be read.
    virtual std::optional<bool> outputPlaysToHeadphones(std::uint32_t deviceID) = 0;

    // Keeps what the queries are answered through open while the answer lives, so that a reader
    // asking again and again (a window that reads the microphone every second) asks through one
    // connection; it closes, with its thread, once the last session and query have ended. Empty
    // where queries hold nothing open. Every session ends before the devices do.
    virtual std::shared_ptr<void> session() { return {}; }

    virtual MicrophoneAuthorization microphoneAuthorization() = 0;
    // Asks the user when the answer is not determined yet; `done` gets the answer on any thread.
    virtual void requestMicrophoneAccess(std::function<void(bool granted)> done) = 0;
};

}  // namespace korvane::platform
