#pragma once

// The sound of a screen recording: what the computer plays (the system-audio tap) and the
// microphone, each converted to the recording's sound (48 kHz stereo float) and mixed on the
// recording's clock.
//
// ScreenRecordingSoundConverter turns the buffers of one source, in whatever format it delivers,
// into the recording's sound (libswresample). ScreenRecordingSoundMix places every source's
// samples on the recording's clock and hands on the mixed sound once it is settled: once every
// source has delivered up to it, or, when a source lags more than kLag behind the clock (a
// device that stalled or stopped), without that source's late part. ScreenRecordingSound starts
// the sources the options ask for and stops them; its pieces go to one `deliver` function.
//
// Leaving out the program's own sound is not available on X11: the PulseAudio monitor of the
// default output carries everything that output plays, the program's sounds too.
//
// Threads: a converter belongs to its source's audio thread; the mix is locked by the sound that
// owns it; ScreenRecordingSound is started and stopped on one thread, and `deliver` runs on the
// sources' audio threads (one at a time).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/audio/audio_buffer.h"

namespace korvane::platform {
class AudioSystem;
class AudioInputEngine;
class SystemAudioTap;
}  // namespace korvane::platform

namespace korvane {

// The recording's sound: the rate and channel count of every movie's sound track.
inline constexpr int kScreenRecordingSoundRate = 48000;
inline constexpr int kScreenRecordingSoundChannels = 2;

class ScreenRecordingSoundConverter {
public:
    // A converter from `from`; valid() is false when that format cannot be converted.
    explicit ScreenRecordingSoundConverter(const platform::AudioStreamFormat& from);
    ~ScreenRecordingSoundConverter();
    ScreenRecordingSoundConverter(const ScreenRecordingSoundConverter&) = delete;
    ScreenRecordingSoundConverter& operator=(const ScreenRecordingSoundConverter&) = delete;

    bool valid() const { return context_ != nullptr; }
    // The buffer list's sound as interleaved 48 kHz stereo frames; empty when it holds none.
    std::vector<float> convert(const platform::AudioBufferList& list);

private:
    struct Context;
    platform::AudioStreamFormat from_;
    Context* context_ = nullptr;
};

// A piece of the recording's sound: interleaved stereo frames, the first of them at sample
// `start` of the recording's clock (samples since the recording began).
struct ScreenRecordingSoundPiece {
    std::int64_t start = 0;
    std::vector<float> samples;
};

class ScreenRecordingSoundMix {
public:
    // How far behind the clock a source may fall before the mix goes on without it.
    static constexpr std::int64_t kLag = kScreenRecordingSoundRate / 4;
    // How far a source's own count of its samples may drift from the clock before its next
    // buffer is placed by the clock again.
    static constexpr std::int64_t kDrift = kScreenRecordingSoundRate / 10;

    explicit ScreenRecordingSoundMix(int sources);

    // Adds source `source`'s `samples` (interleaved stereo), which ended at sample `now` of the
    // clock. A source's buffers follow each other without gaps unless they drift more than
    // kDrift from the clock. Returns the mixed sound that became settled, if any; samples
    // placed before sound already handed on are dropped, and a silence of every source is left
    // out (the next piece starts later). The mix is clipped to full scale.
    std::optional<ScreenRecordingSoundPiece> add(int source, std::span<const float> samples,
                                                 std::int64_t now);
    // Hands on all the sound added and not yet handed on (the sources have stopped).
    std::optional<ScreenRecordingSoundPiece> flush();

private:
    struct Source {
        std::optional<std::int64_t> next;  // where its next buffer goes, once it delivered
    };
    // Hands on the sound from `emitted_` up to `settled`.
    std::optional<ScreenRecordingSoundPiece> handOn(std::int64_t settled);

    std::vector<Source> sources_;
    std::optional<std::int64_t> emitted_;  // the end of the sound handed on
    std::vector<float> pending_;           // summed sound from `emitted_` on
};

class ScreenRecordingSound {
public:
    using Deliver = std::function<void(ScreenRecordingSoundPiece)>;

    // Which sources, and the microphone by its persistent identifier (absent or unknown: the
    // default input).
    struct Sources {
        bool systemAudio = false;
        bool microphone = false;
        std::optional<std::string> microphoneID;
    };

    explicit ScreenRecordingSound(platform::AudioSystem& audio);
    ~ScreenRecordingSound();
    ScreenRecordingSound(const ScreenRecordingSound&) = delete;
    ScreenRecordingSound& operator=(const ScreenRecordingSound&) = delete;

    // Starts the sources asked for, with `begin` as the start of the recording's clock. Fails,
    // with nothing left running, when one of them cannot be started.
    Result<void> start(const Sources& sources, std::chrono::steady_clock::time_point begin,
                       Deliver deliver);
    // Stops the sources and hands on the sound still in the mix; when this returns, `deliver` is
    // not running and is never called again.
    void stop();

private:
    void add(int source, const platform::AudioBufferList& list,
             ScreenRecordingSoundConverter& converter);

    platform::AudioSystem& audio_;
    std::unique_ptr<platform::SystemAudioTap> tap_;
    std::unique_ptr<platform::AudioInputEngine> microphone_;
    std::unique_ptr<ScreenRecordingSoundConverter> tapConverter_;
    std::unique_ptr<ScreenRecordingSoundConverter> microphoneConverter_;
    std::chrono::steady_clock::time_point begin_;
    bool live_ = false;  // started and not stopped since
    Deliver deliver_;
    std::mutex mutex_;  // the mix and `deliver_` calls
    std::unique_ptr<ScreenRecordingSoundMix> mix_;
};

}  // namespace korvane
