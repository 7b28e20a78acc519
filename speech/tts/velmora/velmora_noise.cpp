#include "speech/tts/velmora/velmora_noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "speech/tts/velmora/velmora_box_muller.h"

namespace korvane::speech {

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

void VelmoraNoise::fillNormals(std::span<float> out) {
    std::size_t at = 0;
    if (cachedNormal_ && at < out.size()) {
        out[at++] = *cachedNormal_;
        cachedNormal_.reset();
    }
    const std::size_t pairs = (out.size() - at + 1) / 2;
    if (pairs == 0)
        return;
    std::vector<float> u1(pairs), u2(pairs), normals(2 * pairs);
    for (std::size_t k = 0; k < pairs; ++k) {
        u1[k] = nextUniform();
        u2[k] = nextUniform();
    }
    internal::velmoraBoxMullerPairs(u1.data(), u2.data(), normals.data(), pairs);
    const std::size_t wanted = out.size() - at;
    std::copy_n(normals.begin(), wanted, out.begin() + static_cast<std::ptrdiff_t>(at));
    // An odd count leaves the last pair's sine for the next draw.
    if (wanted < normals.size())
        cachedNormal_ = normals.back();
}

}  // namespace korvane::speech
