#pragma once

// AudioCaptureEngine: captures one microphone (the system default input or a chosen device) as
// blocks of the capture format (16 kHz mono float, see audio_samples.h). During a capture it keeps
// every block, hands each to the samples callback as it arrives and reports a meter level per
// block. When the hardware changes under a running capture (a device is plugged in or out, its
// format changes, the audio server restarts) it restarts itself, keeping the samples it has; when
// five restarts in a row fail it tells its owner through the capture-lost callback, and stop()
// still returns what was captured before.
//
// Threads: start, stop and the setters belong to the main queue the engine was built with, where
// restarts and the capture-lost callback run too. The level and samples callbacks run on the
// platform's audio thread, one block at a time and in order; a consumer that needs another thread
// hops there itself. One engine per user (the dictation recorder, the assistant).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "core/logger.h"
#include "core/observable.h"
#include "core/result.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_samples.h"

namespace korvane {

namespace platform {
class AudioInputEngine;
struct AudioBufferList;
}  // namespace platform

class MicrophoneConverter;

// The error start() gives when there is no usable input (no device, no format, no converter),
// its text in the interface language.
Error microphoneUnavailableError();

class AudioCaptureEngine {
public:
    using LevelHandler = std::function<void(float level)>;
    using SamplesHandler = std::function<void(std::span<const float> block)>;
    using CaptureLostHandler = std::function<void(const Error& error)>;

    // The buffer size asked of the device: about 10 to 12 blocks a second at 44.1 or 48 kHz.
    static constexpr std::uint32_t kBufferFrames = 4096;

    AudioCaptureEngine(std::unique_ptr<platform::AudioInputEngine> engine, Scheduler& mainQueue);
    ~AudioCaptureEngine();
    AudioCaptureEngine(const AudioCaptureEngine&) = delete;
    AudioCaptureEngine& operator=(const AudioCaptureEngine&) = delete;

    // Begins a capture from `deviceID` (absent: the system default input). With `monitorOnly`
    // only levels are reported: nothing is kept or handed on. A capture already running is ended
    // first (its samples dropped), so there is never a second stream. On failure nothing captures.
    Result<void> start(std::optional<std::uint32_t> deviceID, bool monitorOnly);
    // Ends the capture and returns every sample kept since the start; empty in monitor-only mode.
    SampleBlock stop();

    bool isCapturing() const { return isCapturing_; }

    // The callbacks stay set across captures; pass an empty function to clear one.
    void setOnLevel(LevelHandler handler);
    void setOnSamples(SamplesHandler handler);
    void setOnCaptureLost(CaptureLostHandler handler);

private:
    Result<void> startEngine();
    void process(const platform::AudioBufferList& buffer, MicrophoneConverter& converter);
    void observeConfigurationChanges();
    void restartAfterConfigurationChange(std::int64_t generation, int attempt);
    void tearDownEngine();

    Logger log_{"app.korvane", "Capture"};
    std::unique_ptr<platform::AudioInputEngine> engine_;
    Scheduler& mainQueue_;

    std::mutex samplesLock_;
    SampleBlock samples_;

    std::atomic<bool> monitorOnly_ = false;
    std::optional<std::uint32_t> deviceID_;
    bool isCapturing_ = false;
    std::int64_t generation_ = 0;
    Subscription configurationObserver_;
    Subscription pendingRestart_;
    std::shared_ptr<MicrophoneConverter> converter_;

    std::mutex callbacksLock_;  // the audio thread calls out under it; setters wait for it
    LevelHandler onLevel_;
    SamplesHandler onSamples_;
    CaptureLostHandler onCaptureLost_;

    // Work posted to the main queue checks this before touching the engine.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
