#pragma once

// AudioInputEngineSim: an in-memory recording engine for tests. The test decides which input
// devices exist and in which format, makes starts fail, hands buffers to the tap as the audio
// thread would (on the calling thread) and announces configuration changes. It counts the streams
// it opens, so a test sees when two would run at once. One thread at a time.

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_input_engine.h"

namespace korvane::platform {

class AudioInputEngineSim final : public AudioInputEngine {
public:
    static constexpr int kNoSuchDeviceStatus = -50;

    AudioInputEngineSim();
    ~AudioInputEngineSim() override;

    int selectInputDevice(std::optional<std::uint32_t> deviceID) override;
    AudioStreamFormat inputFormat() override;
    void installTap(std::uint32_t bufferFrames, const AudioStreamFormat& format,
                    TapHandler handler) override;
    void removeTap() override;
    Result<void> start() override;
    void stop() override;
    bool isRunning() const override { return running_; }
    Subscription observeConfigurationChanges(std::function<void()> onChange) override;

    // The machine: input devices by id with their formats, and which one is the default.
    void setDevice(std::uint32_t id, AudioStreamFormat format) { devices_[id] = format; }
    void removeDevice(std::uint32_t id) { devices_.erase(id); }
    void setDefaultDevice(std::optional<std::uint32_t> id) { defaultDevice_ = id; }
    // The next `count` starts fail with `error`.
    void failStarts(int count, Error error);

    // Hands one buffer to the tap when the engine runs; false otherwise.
    bool deliver(const AudioBufferList& buffer);
    // One interleaved float buffer in the tapped format.
    bool deliverFloat(std::span<const float> interleaved);
    // The hardware changed: the engine stops and every observer is told.
    void changeConfiguration();

    // The device the running stream records from (absent: not running).
    std::optional<std::uint32_t> recordingDevice() const;
    int startCount() const { return startCount_; }
    // Streams open right now; a correct owner never has more than one.
    int openStreams() const { return openStreams_; }
    int mostStreamsOpenAtOnce() const { return mostOpen_; }
    std::uint32_t tapBufferFrames() const { return tapFrames_; }
    const AudioStreamFormat& tapFormat() const { return tapFormat_; }
    bool hasTap() const { return static_cast<bool>(tap_); }

private:
    std::optional<std::uint32_t> currentDevice() const;

    std::map<std::uint32_t, AudioStreamFormat> devices_;
    std::optional<std::uint32_t> defaultDevice_;
    std::optional<std::uint32_t> selected_;
    std::optional<std::uint32_t> recording_;
    int failuresLeft_ = 0;
    Error failure_;
    TapHandler tap_;
    std::uint32_t tapFrames_ = 0;
    AudioStreamFormat tapFormat_;
    bool running_ = false;
    int startCount_ = 0;
    int openStreams_ = 0;
    int mostOpen_ = 0;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::platform
