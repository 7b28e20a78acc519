#pragma once

// PcmBuffer: a block of PCM frames in memory, in place of the platform's PCM buffer. Samples are
// held as float or int16 according to the format; planar buffers keep channel c at
// [c * frameCapacity, (c + 1) * frameCapacity), interleaved ones keep frame i's channels together.
// The frame count is a 32-bit field, like the platform's; sizes beyond it are refused, not wrapped.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "speech/audio/audio_format.h"

namespace korvane::speech {

class PcmBuffer {
public:
    // A zero-filled buffer with room for `frameCapacity` frames and `frameLength` 0. None when the
    // format is invalid.
    static std::optional<PcmBuffer> make(const AudioFormat& format, std::uint32_t frameCapacity);
    // A planar float buffer holding `channels` (all the same length), with its length set.
    static std::optional<PcmBuffer> fromChannels(double sampleRate,
                                                 const std::vector<std::vector<float>>& channels);

    const AudioFormat& format() const { return format_; }
    std::uint32_t frameCapacity() const { return frameCapacity_; }
    std::uint32_t frameLength() const { return frameLength_; }
    // Clamped to the capacity.
    void setFrameLength(std::uint32_t frames);

    // Raw storage in the format's layout; empty for the other sample type.
    std::span<float> floatData() { return floats_; }
    std::span<const float> floatData() const { return floats_; }
    std::span<std::int16_t> int16Data() { return ints_; }
    std::span<const std::int16_t> int16Data() const { return ints_; }

    // Sample of `channel` at `frame`, as float (int16 scaled by 1/32768).
    float sample(int channel, std::uint32_t frame) const;
    // The first `frameLength` samples of one channel as float.
    std::vector<float> channelSamples(int channel) const;

private:
    PcmBuffer(const AudioFormat& format, std::uint32_t frameCapacity);
    std::size_t indexOf(int channel, std::uint32_t frame) const;

    AudioFormat format_;
    std::uint32_t frameCapacity_ = 0;
    std::uint32_t frameLength_ = 0;
    std::vector<float> floats_;
    std::vector<std::int16_t> ints_;
};

}  // namespace korvane::speech
