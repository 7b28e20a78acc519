#pragma once

// SeededRNG: the reproducible generator behind PocketTTS's sampling noise, so that one seed, text
// and voice always give the same audio. xoshiro256** over a state seeded with SplitMix64; a
// uniform float in [0, 1] by multiply-and-reject over 2^24 + 1 values (both ends can occur), and
// Box-Muller Gaussian noise scaled by the square root of the temperature, all in 32-bit float
// arithmetic. A plain value: the owner copies it, draws and stores the advanced state back.

#include <array>
#include <cstdint>
#include <vector>

namespace korvane::speech {

class SeededRNG {
public:
    explicit SeededRNG(std::uint64_t seed);

    std::uint64_t next();
    // A value in [0, bound); bound is not 0.
    std::uint32_t next(std::uint32_t upperBound);
    float unitFloat();
    // `count` values: two uniform draws per value, even at temperature 0.
    std::vector<float> gaussianNoise(int count, float temperature);

    const std::array<std::uint64_t, 4>& state() const { return state_; }
    bool operator==(const SeededRNG&) const = default;

private:
    std::array<std::uint64_t, 4> state_{};
};

}  // namespace korvane::speech
