#pragma once

// Supertonic3Noise: the random start of Supertonic 3's latent. Uniform values come from 24
// random bits (value = bits x 2^-24, in [0, 1)) of a bit source, by default the system's
// (getrandom(2)), so every utterance gets fresh noise; tests inject a fixed source. Normals use
// the cosine branch of Box-Muller, u1 drawn first and floored at 0.0001. One per synthesis.

#include <cstdint>
#include <functional>

namespace korvane::speech {

// 24 random bits in the low bits of each value.
using Supertonic3RandomBits = std::function<std::uint32_t()>;

class Supertonic3Noise {
public:
    explicit Supertonic3Noise(Supertonic3RandomBits bits) : bits_(std::move(bits)) {}

    // The system's random source.
    static Supertonic3RandomBits systemBits();

    float nextUniform();
    float nextNormal();

private:
    Supertonic3RandomBits bits_;
};

}  // namespace korvane::speech
