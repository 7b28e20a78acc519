#pragma once

// StyleTTS2NoiseSource: the seeded standard-normal generator whose samples start the style
// diffusion: SplitMix64 for uniform draws and the cosine branch of Box-Muller, two draws per
// sample, so equal seeds give equal noise on every machine. Seed 0 selects the built-in default
// seed. A plain value; one source per request.

#include <cstdint>
#include <vector>

namespace korvane::speech {

class StyleTTS2NoiseSource {
public:
    static constexpr std::uint64_t defaultSeed = 0xDEADBEEFCAFEBABEull;

    explicit StyleTTS2NoiseSource(std::uint64_t seed);

    float nextGaussian();
    // `count` samples in order (none for 0).
    std::vector<float> gaussian(std::size_t count);

    std::uint64_t state() const { return state_; }

private:
    double nextUniform();

    std::uint64_t state_;
};

}  // namespace korvane::speech
