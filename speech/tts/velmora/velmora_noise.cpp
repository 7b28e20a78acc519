#include "speech/tts/velmora/velmora_noise.h"

#include <cmath>

namespace korvane::speech {

std::uint64_t VelmoraNoise::nextUInt64() {
    state_ += kGoldenGamma;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float VelmoraNoise::nextUniform() {
    const auto top = static_cast<float>((nextUInt64() >> 40) + 1);
    return top * 0x1p-24f;
}

float VelmoraNoise::nextNormal() {
    if (cachedNormal_) {
        const float cached = *cachedNormal_;
        cachedNormal_.reset();
        return cached;
    }
    const float u1 = nextUniform();
    const float u2 = nextUniform();
    const float rho = std::sqrt(-2.0f * std::log(u1));
    const float theta = 6.2831850f * u2;
    cachedNormal_ = rho * std::sin(theta);
    return rho * std::cos(theta);
}

}  // namespace korvane::speech
