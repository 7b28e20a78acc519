#pragma once

// AudioInputEngine: one recording engine of the platform, the capture path under a microphone
// capture. It records from one input device (the system default input unless one is selected) in
// the device's own format, and hands every buffer to one installed tap on its own audio thread.
//
// Calling order, from one owner thread: selectInputDevice, inputFormat, installTap, start; later
// removeTap and stop. Configuration-change callbacks come from the engine's own thread; the
// owner hops to its thread itself. Destroying the engine removes the tap and stops it.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/observable.h"
#include "core/result.h"
#include "platform/audio/audio_buffer.h"

namespace korvane::platform {

class AudioInputEngine {
public:
    using TapHandler = std::function<void(const AudioBufferList&)>;

    virtual ~AudioInputEngine() = default;

    // Makes the device with this id the one the next start records from; absent: follow the
    // system default input. Answers 0, or the platform's status code when the device cannot be
    // selected, in which case the engine follows the system default input.
    virtual int selectInputDevice(std::optional<std::uint32_t> deviceID) = 0;

    // The current device's own format. A sample rate of 0 means there is no usable input (no
    // device, or the audio server cannot be reached).
    virtual AudioStreamFormat inputFormat() = 0;

    // Installs the one tap: once started, `handler` receives buffers of `bufferFrames` frames in
    // `format` on the engine's audio thread, one at a time and in order. Replaces an earlier tap.
    virtual void installTap(std::uint32_t bufferFrames, const AudioStreamFormat& format,
                            TapHandler handler) = 0;
    // Hands the audio already captured (a last, possibly shorter buffer) to the tap, then removes
    // it; when this returns the handler is not running and is never called again.
    virtual void removeTap() = 0;

    // Opens the recording. Fails with the platform's error (its text fit for a log line).
    virtual Result<void> start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    // Calls `onChange` whenever the hardware under a running engine changes: its device went away
    // or was replaced, the device's format or the default input it follows changed, or the audio
    // server went away. Called on the engine's thread until the token is dropped.
    [[nodiscard]] virtual Subscription observeConfigurationChanges(
        std::function<void()> onChange) = 0;
};

}  // namespace korvane::platform
