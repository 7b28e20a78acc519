#pragma once

// Signals the benchmarks feed to the audio code.

#include <cmath>
#include <cstddef>
#include <vector>

namespace korvane::bench {

// A 440 Hz sine at amplitude 0.3, `count` samples at `rate` Hz.
inline std::vector<float> tone(double rate, std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] =
            0.3f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / rate));
    }
    return samples;
}

}  // namespace korvane::bench
