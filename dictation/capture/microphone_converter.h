#pragma once

// MicrophoneConverter: turns each buffer a microphone delivers, in the device's own format, into a
// block of the capture format (16 kHz mono float). One is built per engine start from the device's
// input format and lives as long as that start; its resampler keeps its filter state from buffer
// to buffer (it is never flushed), so consecutive blocks join without gaps.
//
// 32-bit float input with three or more channels (a microphone array) is averaged to mono and then
// raised by a MicrophoneLevelBoost; other input is resampled from its first channel. Used on the
// capture's audio thread; peakBoostDecibels() may be read from any thread.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/result.h"
#include "dictation/capture/audio_samples.h"
#include "dictation/capture/capture_resampler.h"
#include "dictation/capture/microphone_level_boost.h"
#include "platform/audio/audio_buffer.h"

namespace korvane {

class MicrophoneConverter {
public:
    // A converter for `inputFormat`, or null when none can be built (no rate, no channels, or a
    // rate the resampler refuses).
    static std::shared_ptr<MicrophoneConverter> make(
        const platform::AudioStreamFormat& inputFormat);

    // One block from one device buffer; possibly empty (nothing usable, or the resampler held the
    // frames back). Fails with the resampler's error text.
    Result<SampleBlock, std::string> convert(const platform::AudioBufferList& buffer);

    bool mixesDown() const { return mixesDown_; }
    const platform::AudioStreamFormat& inputFormat() const { return input_; }
    // 20 x log10 of the highest gain the boost has applied since this converter was built.
    float peakBoostDecibels() const;

private:
    MicrophoneConverter(const platform::AudioStreamFormat& input, bool mixesDown,
                        CaptureResampler resampler);

    // The mono samples at the input rate into mono_: the channel average or the first channel.
    // False when the buffer holds no usable data.
    bool readMono(const platform::AudioBufferList& buffer);

    platform::AudioStreamFormat input_;
    bool mixesDown_;
    CaptureResampler resampler_;
    MicrophoneLevelBoost boost_;
    SampleBlock mono_;

    mutable std::mutex peakLock_;
    float peakGain_ = 1.0f;
};

}  // namespace korvane
