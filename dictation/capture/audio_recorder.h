#pragma once

// AudioRecorder: the dictation side of microphone capture. It owns one AudioCaptureEngine, starts
// and stops it for a dictation, publishes whether it records and the current input level, and runs
// the same engine in monitor-only mode for the microphone level meter of the settings. A dictation
// always wins over the level test: starting one ends a running test, and a test neither starts nor
// stops while a dictation records.
//
// It also holds the small device functions every audio user shares: the lists of input and output
// devices, the look-up of a device by its persistent UID, and whether an output plays aloud through
// loudspeakers. Those are static, keep no state and are safe from any thread.
//
// Main queue only (the one it was built with), apart from the static device functions. The
// dictation coordinator sets the engine's samples callback itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/result.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_device.h"

namespace korvane {

namespace platform {
class AudioDevices;
class AudioSystem;
}  // namespace platform

class AudioRecorder {
public:
    AudioRecorder(platform::AudioSystem& audio, Scheduler& mainQueue);
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // The program's recorder over the platform's audio and the main queue, as its composition
    // root built it; read before that, the program stops with a line naming this accessor.
    static AudioRecorder& shared();

    // Filled by their users from listInputDevices() / listOutputDevices().
    Observable<std::vector<AudioInputDevice>> inputDevices;
    Observable<std::vector<AudioOutputDevice>> outputDevices;
    Observable<bool> isRecording{false};
    Observable<float> level{0.0f};  // 0 to 1, the last block's meter level
    // Set when the microphone was lost during a recording and could not be brought back; cleared
    // by the next start. The recording keeps what it captured until then.
    Observable<std::optional<Error>> captureError;
    // Why the last level test could not run: the microphone was refused, or its input did not
    // start or was lost. Cleared by the next startMonitoring(); a level test that runs, or was
    // stopped by its owner, leaves it empty.
    Observable<std::optional<Error>> monitorError;

    AudioCaptureEngine& engine() { return *engine_; }

    // Starts a dictation capture from the input with `deviceUID` (empty or unknown: the system
    // default input). Does nothing while already recording. Fails with the engine's error.
    Result<void> start(const std::string& deviceUID);
    // Ends the dictation capture and returns its samples; empty when not recording.
    SampleBlock stop();

    // The level test of the settings, on the input with `deviceUID`.
    void startMonitoring(const std::string& deviceUID);
    void stopMonitoring();
    const std::optional<std::string>& monitoringDeviceUID() const { return monitoringDeviceUID_; }

    // Whether the microphone may be used; asks the user when not determined yet. `done` runs on
    // the main queue.
    void requestMicrophoneAccess(std::function<void(bool granted)> done);
    // Whether the microphone was refused already (or may not be used at all), so that asking
    // answers no without asking anyone.
    bool microphoneDenied();

    // Device functions (any thread).
    static std::vector<AudioInputDevice> listInputDevices(platform::AudioDevices& devices);
    static std::vector<AudioOutputDevice> listOutputDevices(platform::AudioDevices& devices);
    // Absent for an empty UID or one no input has (the capture then uses the default input).
    static std::optional<std::uint32_t> inputDeviceID(platform::AudioDevices& devices,
                                                      const std::string& uid);
    // The output with that UID; for an empty or unknown UID the default output, when listed.
    static std::optional<std::uint32_t> outputDeviceID(platform::AudioDevices& devices,
                                                       const std::string& uid);
    // The UID of the system's default output, when it is listed.
    static std::optional<std::string> defaultOutputDeviceUID(platform::AudioDevices& devices);
    // Whether sound sent to that output (empty or unknown: the default output) is played aloud:
    // false for Bluetooth and for a built-in output playing to headphones; true otherwise,
    // including when no output can be found.
    static bool isSpeakerOutput(platform::AudioDevices& devices, const std::string& deviceUID);

private:
    void publishLevel(float value);
    void endMonitoring();

    platform::AudioSystem& audio_;
    Scheduler& mainQueue_;
    std::unique_ptr<AudioCaptureEngine> engine_;
    std::optional<std::string> monitoringDeviceUID_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
