#pragma once

// VelmoraNoise: the seeded Gaussian noise of Velmora's prior sampling. A SplitMix64 generator
// (state = seed, or the golden-ratio constant for seed 0) gives uniform values in (0, 1] from the
// top 24 bits of each output; normals come in Box-Muller pairs, the cosine one returned at once
// and the sine one kept for the next draw. Everything after the integer steps is single
// precision, so a seed always gives the same noise (fillNormals() does the pairs' maths in vector
// blocks, agreeing with nextNormal() to a few units in the last place). Plain value; one per
// synthesis.

#include <cstdint>
#include <optional>
#include <span>

#include "core/split_mix64.h"

namespace korvane::speech {

class VelmoraNoise {
public:
    static constexpr std::uint64_t kGoldenGamma = SplitMix64::kStep;

    explicit VelmoraNoise(std::uint64_t seed) : generator_(seed == 0 ? kGoldenGamma : seed) {}

    std::uint64_t nextUInt64() { return generator_.next(); }
    // (top 24 bits + 1) x 2^-24.
    float nextUniform();
    float nextNormal();
    // The next out.size() normals, the same sequence as that many nextNormal() calls (a kept
    // normal first, an odd count keeping the last sine), with the pairs' maths done in blocks.
    void fillNormals(std::span<float> out);

private:
    SplitMix64 generator_;
    std::optional<float> cachedNormal_;
};

}  // namespace korvane::speech
