#pragma once

// SeededGaussianNoise: seeded standard-normal samples that start a synthesizer's sampling:
// SplitMix64 uniform draws (53 bits) through the cosine branch of Box-Muller, two draws a sample,
// so equal seeds give equal noise on every machine. Seed 0 stands for kDefaultSeed. A plain value;
// one per request.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/split_mix64.h"

namespace korvane::speech {

class SeededGaussianNoise {
public:
    static constexpr std::uint64_t kDefaultSeed = 0xDEADBEEFCAFEBABEull;

    explicit SeededGaussianNoise(std::uint64_t seed)
        : generator_(seed == 0 ? kDefaultSeed : seed) {}

    float normal();
    // `count` samples in order (none for 0).
    std::vector<float> normals(std::size_t count);

    std::uint64_t state() const { return generator_.state(); }

private:
    SplitMix64 generator_;
};

}  // namespace korvane::speech
