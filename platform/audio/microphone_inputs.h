#pragma once

// MicrophoneInputs: the machine's recording inputs for the microphone mute: every input but the
// monitors of outputs (devices, and virtual and remapped inputs alike), with its mute and its
// volume; the default input; and the processes recording from a microphone now. A failed read
// answers absent or empty; a server that went away answers so until it is back, and observing goes
// on over the new connection. Main thread: queries answer at once, `changed` runs on the main
// queue.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane::platform {

struct MicrophoneInput {
    std::uint32_t id = 0;            // valid while the input stays present
    std::optional<std::string> uid;  // persistent across restarts and re-plugging
    std::string name;                // for people
    bool canMute = false;            // has a mute control that can be set
    bool muted = false;
    std::optional<float> volume;  // 0...1, absent when it cannot be read

    bool operator==(const MicrophoneInput&) const = default;
};

struct RecordingProcess {
    int pid = 0;
    std::string executable;  // its program's file name; empty when not known
    std::string name;        // the name it gives itself; empty when not known

    bool operator==(const RecordingProcess&) const = default;
};

class MicrophoneInputs {
public:
    virtual ~MicrophoneInputs() = default;

    virtual std::vector<MicrophoneInput> inputs() = 0;
    virtual std::optional<std::uint32_t> defaultInput() = 0;
    // Whether the write was taken.
    virtual bool setMuted(std::uint32_t id, bool muted) = 0;
    virtual bool setVolume(std::uint32_t id, float level) = 0;
    // Processes recording from an input that is not a monitor, in the server's order.
    virtual std::vector<RecordingProcess> recordingProcesses() = 0;
    // Calls `changed` after inputs come, go or change their mute or volume, the default input
    // changes, or a recording starts or stops (several changes may give one call), until the
    // subscription ends.
    virtual Subscription observe(std::function<void()> changed) = 0;
};

}  // namespace korvane::platform
