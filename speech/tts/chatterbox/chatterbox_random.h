#pragma once

// ChatterboxRandom: the random generator of one Chatterbox synthesis call: SplitMix64 on one
// 64-bit state started at the caller's seed, uniform doubles in [0, 1) from the top 53 bits, and
// Gaussian values by the Box-Muller form from two draws. Both synthesizers draw from it in a fixed
// order (token sampling, flow noise, vocoder phases, vocoder noise), so equal seeds give equal
// draws. A value owned by its call.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "core/split_mix64.h"

namespace korvane::speech {

class ChatterboxRandom {
public:
    explicit ChatterboxRandom(std::uint64_t seed) : generator_(seed) {}

    double uniform() { return generator_.uniform(); }

    float gaussian() {
        const double u1 = uniform();
        const double u2 = uniform();
        return static_cast<float>(std::sqrt(-2.0 * std::log(std::max(u1, 1e-12))) *
                                  std::cos(2.0 * kPi * u2));
    }

    void fillGaussian(std::span<float> values) {
        for (float& value : values)
            value = gaussian();
    }

    std::uint64_t state() const { return generator_.state(); }

private:
    static constexpr double kPi = 3.14159265358979323846;
    SplitMix64 generator_;
};

}  // namespace korvane::speech
