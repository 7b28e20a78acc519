#pragma once

// SystemAudioTapEngine: captures what the computer plays (everything sent to one output, mixed to
// mono) and delivers it as blocks of the capture format (16 kHz mono float). The assistant uses it
// as the other speakers' side of a conversation, next to the microphone. A probe tells whether a
// tap can be made at all.
//
// Threads: start, stop and probeAccess belong to the owner's thread (the main queue, which also
// writes the defaults). The samples callback runs on the tap's IO thread, one block at a time;
// after stop() returns it is never called again. ioCallbackCount() may be read from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "core/logger.h"
#include "core/result.h"
#include "dictation/capture/capture_resampler.h"
#include "platform/audio/audio_buffer.h"

namespace korvane {

namespace platform {
class AudioDevices;
class AudioSystem;
class DefaultsDomain;
class SystemAudioTap;
}  // namespace platform

struct TapError {
    enum class Kind {
        tapCreationFailed,        // "Couldn't tap system audio."
        aggregateCreationFailed,  // "Couldn't create the system-audio device."
        ioProcFailed,             // "Couldn't start capturing system audio."
        formatUnavailable,        // "The system-audio format is unavailable."
    };
    Kind kind;
    int status = 0;  // the platform's status code (not for formatUnavailable)

    bool operator==(const TapError&) const = default;
    std::string description() const;
};

class SystemAudioTapEngine {
public:
    using SamplesHandler = std::function<void(std::span<const float> block)>;

    // The key under which the engine records whether the last tap could be made.
    static constexpr const char* kGrantedKey = "assistantSystemAudioGranted";

    SystemAudioTapEngine(platform::AudioSystem& audio, platform::DefaultsDomain& defaults);
    ~SystemAudioTapEngine();
    SystemAudioTapEngine(const SystemAudioTapEngine&) = delete;
    SystemAudioTapEngine& operator=(const SystemAudioTapEngine&) = delete;

    // Stays set across runs. May be set or cleared while the tap runs: clearing waits for a block
    // being handed over, and no block reaches the old callback afterwards.
    void setOnSamples(SamplesHandler handler);

    // Starts capturing what the output with `outputDeviceUID` plays (absent or empty: the default
    // output). A run already going is stopped first. On failure nothing is left running.
    Result<void, TapError> start(const std::optional<std::string>& outputDeviceUID);
    // Safe to call when nothing runs.
    void stop();
    // Makes a tap and removes it at once: whether system audio can be captured.
    bool probeAccess();

    // IO callbacks since the last start; the owner re-arms a start that delivers none.
    std::int64_t ioCallbackCount() const {
        return ioCallbackCount_.load(std::memory_order_relaxed);
    }

    // The output a tap follows: the preferred one when listed, else the default output when
    // listed, else none (a tap of the default output as the platform sees it).
    static std::optional<std::string> outputDeviceUID(platform::AudioDevices& devices,
                                                      const std::optional<std::string>& preferred);

private:
    void handleIO(const platform::AudioBufferList& buffers);

    Logger log_{"app.korvane", "SystemAudioTap"};
    platform::AudioSystem& audio_;
    platform::DefaultsDomain& defaults_;
    std::unique_ptr<platform::SystemAudioTap> tap_;
    bool tapCreated_ = false;
    bool ioRunning_ = false;
    std::atomic<std::int64_t> ioCallbackCount_ = 0;
    std::optional<CaptureResampler> converter_;
    std::optional<platform::AudioStreamFormat> sourceFormat_;
    std::mutex callbackLock_;  // the IO thread calls out under it; the setter waits for it
    SamplesHandler onSamples_;
};

}  // namespace korvane
