#include "speech/tts/pockettts/synthesis/seeded_rng.h"

#include <bit>
#include <cmath>

#include "core/split_mix64.h"

namespace korvane::speech {

SeededRNG::SeededRNG(std::uint64_t seed) {
    SplitMix64 seeder(seed);
    for (std::uint64_t& word : state_)
        word = seeder.next();
}

std::uint64_t SeededRNG::next() {
    auto& s = state_;
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

std::uint32_t SeededRNG::next(std::uint32_t upperBound) {
    auto x = static_cast<std::uint32_t>(next());
    std::uint64_t m = std::uint64_t{x} * upperBound;
    if (static_cast<std::uint32_t>(m) < upperBound) {
        const std::uint32_t threshold = (0u - upperBound) % upperBound;
        while (static_cast<std::uint32_t>(m) < threshold) {
            x = static_cast<std::uint32_t>(next());
            m = std::uint64_t{x} * upperBound;
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

float SeededRNG::unitFloat() {
    constexpr std::uint32_t kSteps = (1u << 24) + 1;
    return static_cast<float>(next(kSteps)) / static_cast<float>(1u << 24);
}

std::vector<float> SeededRNG::gaussianNoise(int count, float temperature) {
    // The smallest positive float keeps the logarithm finite at u1 = 0; the angle factor is the
    // float nearest 6.283185, one unit below the float nearest 2 pi.
    const float tiny = std::bit_cast<float>(0x00000001u);
    const float angle = std::bit_cast<float>(0x40C90FDAu);
    const float scale = std::sqrt(temperature);
    std::vector<float> noise(static_cast<std::size_t>(count > 0 ? count : 0));
    for (float& value : noise) {
        const float u1 = unitFloat();
        const float u2 = unitFloat();
        const float radius = std::sqrt(-2.0f * std::log(u1 + tiny));
        value = scale * (radius * std::cos(u2 * angle));
    }
    return noise;
}

}  // namespace korvane::speech
