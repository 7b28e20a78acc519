#include "speech/tts/styletts2/styletts2_noise_source.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace korvane::speech {

StyleTTS2NoiseSource::StyleTTS2NoiseSource(std::uint64_t seed)
    : state_(seed == 0 ? defaultSeed : seed) {}

double StyleTTS2NoiseSource::nextUniform() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z = z ^ (z >> 31);
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

float StyleTTS2NoiseSource::nextGaussian() {
    // A zero draw would give the logarithm of 0; the smallest normal double stands in.
    constexpr double smallest = std::numeric_limits<double>::min();
    double u1 = nextUniform();
    double u2 = nextUniform();
    if (u1 == 0)
        u1 = smallest;
    if (u2 == 0)
        u2 = smallest;
    const double radius = std::sqrt(-2.0 * std::log(u1));
    const double angle = 2.0 * std::numbers::pi * u2;
    return static_cast<float>(radius * std::cos(angle));
}

std::vector<float> StyleTTS2NoiseSource::gaussian(std::size_t count) {
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = nextGaussian();
    return samples;
}

}  // namespace korvane::speech
