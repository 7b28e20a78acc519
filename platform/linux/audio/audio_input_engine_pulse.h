#pragma once

// AudioInputEnginePulse: the recording engine over PulseAudio. It records from one source (the
// server's default source unless one is selected by index) through a record stream in the source's
// own rate and channels, with its own 32-bit float or 16-bit samples as they are, and gathers the
// 20 ms pieces the server sends into buffers of the tapped size on its connection's thread. It
// announces a configuration change when its stream fails (the source went away), is moved to
// another source, when the followed default source or the source's format changes, and when the
// server goes away. A later start reconnects to a server that came back.

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_input_engine.h"
#include "platform/linux/audio/pulse_connection.h"

namespace korvane::platform {

class AudioInputEnginePulse final : public AudioInputEngine {
public:
    AudioInputEnginePulse();
    ~AudioInputEnginePulse() override;

    int selectInputDevice(std::optional<std::uint32_t> deviceID) override;
    AudioStreamFormat inputFormat() override;
    void installTap(std::uint32_t bufferFrames, const AudioStreamFormat& format,
                    TapHandler handler) override;
    void removeTap() override;
    Result<void> start() override;
    void stop() override;
    bool isRunning() const override { return running_; }
    Subscription observeConfigurationChanges(std::function<void()> onChange) override;

private:
    static void onRead(pa_stream* stream, std::size_t bytes, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onStreamMoved(pa_stream* stream, void* self);
    void onServerEvent(pa_subscription_event_type_t type, std::uint32_t index);
    // Lock held for all of these.
    void readAvailable();
    void deliver(const std::uint8_t* bytes, std::size_t count);
    void announceChange();
    void closeStream();

    PulseConnection connection_;
    std::optional<std::string> selectedSource_;
    std::string resolvedSource_;  // the source the last inputFormat() read
    pa_sample_spec resolvedSpec_{};
    pa_stream* stream_ = nullptr;
    std::uint32_t streamSource_ = PA_INVALID_INDEX;
    std::atomic<bool> running_ = false;
    TapHandler tap_;
    AudioStreamFormat tapFormat_;
    std::size_t blockBytes_ = 0;
    std::vector<std::uint8_t> staged_;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 0;
};

}  // namespace korvane::platform
