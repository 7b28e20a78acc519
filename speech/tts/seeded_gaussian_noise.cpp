#include "speech/tts/seeded_gaussian_noise.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace korvane::speech {

float SeededGaussianNoise::normal() {
    // A zero draw would make the logarithm infinite: the smallest normal double stands in.
    constexpr double smallest = std::numeric_limits<double>::min();
    double u1 = generator_.uniform();
    double u2 = generator_.uniform();
    if (u1 == 0)
        u1 = smallest;
    if (u2 == 0)
        u2 = smallest;
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) *
                              std::cos(2.0 * std::numbers::pi * u2));
}

std::vector<float> SeededGaussianNoise::normals(std::size_t count) {
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = normal();
    return samples;
}

}  // namespace korvane::speech
