#pragma once

// SystemAudioTap: a tap on what the computer plays, the platform half of system-audio capture. The
// tap follows one output device (by its persistent UID) or, with none, the system's default
// output; its IO delivers buffers of 32-bit float samples in the tap's format on the tap's own IO
// thread, one cycle at a time.
//
// Calling order, from one owner thread: createTap, tapFormat, startIO; later stopIO and
// destroyTap. Status codes are the platform's (0 is success). Destroying the tap stops it.

#include <functional>
#include <optional>
#include <string>

#include "platform/audio/audio_buffer.h"

namespace korvane::platform {

class SystemAudioTap {
public:
    using IOHandler = std::function<void(const AudioBufferList&)>;

    virtual ~SystemAudioTap() = default;

    // Creates the tap on the output with `deviceUID`, or on the default output when absent.
    // Replaces an earlier tap of this object.
    virtual int createTap(const std::optional<std::string>& deviceUID) = 0;
    // The format the tap delivers; absent when there is no tap or it cannot be read.
    virtual std::optional<AudioStreamFormat> tapFormat() = 0;
    // Starts the IO: `handler` runs on the IO thread for every cycle.
    virtual int startIO(IOHandler handler) = 0;
    // Stops the IO; when this returns the handler is not running and is never called again.
    virtual void stopIO() = 0;
    virtual void destroyTap() = 0;

    // Creates a tap on the default output and destroys it at once, leaving this object's own tap
    // alone; answers the creation status. The way to learn whether system audio may be recorded.
    virtual int probeTapCreation() = 0;
};

}  // namespace korvane::platform
