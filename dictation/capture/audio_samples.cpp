#include "dictation/capture/audio_samples.h"

#include <algorithm>
#include <cmath>

namespace korvane {

float rootMeanSquare(std::span<const float> samples) {
    if (samples.empty())
        return 0.0f;
    // Eight independent partial sums, so the compiler can keep them in one vector register
    // without reassociating a single running sum.
    float partial[8] = {};
    std::size_t i = 0;
    for (; i + 8 <= samples.size(); i += 8)
        for (int lane = 0; lane < 8; ++lane)
            partial[lane] += samples[i + lane] * samples[i + lane];
    float sum = 0.0f;
    for (float lane : partial)
        sum += lane;
    for (; i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

float meterLevel(float rms) {
    const float decibels = 20.0f * std::log10(std::max(rms, 0.000001f));
    return std::clamp((decibels + 50.0f) / 50.0f, 0.0f, 1.0f);
}

}  // namespace korvane
