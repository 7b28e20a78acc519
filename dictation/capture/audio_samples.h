#pragma once

// The one sample format between capture, the assistant and every recogniser: 32-bit float mono
// samples at 16 000 per second, full scale -1.0 to +1.0. A block is a run of them in time order
// made from one device buffer; a recording is its blocks joined. Helpers over blocks are pure and
// safe from any thread.

#include <span>
#include <vector>

namespace korvane {

inline constexpr double kCaptureSampleRate = 16000.0;

using SampleBlock = std::vector<float>;

// The root mean square of the samples; 0 for none.
float rootMeanSquare(std::span<const float> samples);

// The meter level of a block: its RMS in dBFS mapped linearly from -50 dB (0) to full scale (1),
// limited to [0, 1].
float meterLevel(float rms);

// Seconds of audio in `count` samples at the capture rate.
inline double captureDuration(std::size_t count) {
    return static_cast<double>(count) / kCaptureSampleRate;
}

}  // namespace korvane
