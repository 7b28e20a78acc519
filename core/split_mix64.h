#pragma once

// SplitMix64: a 64-bit generator on one state that moves by the golden-ratio step and mixes each
// new state through a finaliser. Cheap to seed and to copy, and the same sequence on every
// machine, which seeded sampling and stable hashes rely on. uniform() is a double in [0, 1) from
// the top 53 bits of one draw. A plain value.

#include <cstdint>

namespace korvane {

class SplitMix64 {
public:
    static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ull;

    explicit constexpr SplitMix64(std::uint64_t state) : state_(state) {}

    constexpr std::uint64_t next() {
        state_ += kStep;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    constexpr double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    constexpr std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};

}  // namespace korvane
