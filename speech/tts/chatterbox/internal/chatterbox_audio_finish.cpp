#include "speech/tts/chatterbox/internal/chatterbox_audio_finish.h"

#include <algorithm>
#include <cmath>

namespace korvane::speech::chatterbox_audio {

namespace {

// Pi as a 32-bit float rounded toward zero (3.1415925), as the models were trained with.
constexpr float kRoundedPi = 3.1415925f;
constexpr std::int64_t kFinishSamplesPerFrame = 480;

}  // namespace

void fillPhases(std::span<float> phases, ChatterboxRandom& random) {
    if (phases.empty())
        return;
    phases[0] = 0.0f;
    for (std::size_t i = 1; i < phases.size(); ++i)
        phases[i] = static_cast<float>(random.uniform()) * 2.0f * kRoundedPi - kRoundedPi;
}

void finish(std::vector<float>& samples, std::int64_t generatedFrames) {
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(0, generatedFrames) *
                                                kFinishSamplesPerFrame);
    if (samples.size() > limit)
        samples.resize(limit);
    const std::size_t silent = std::min<std::size_t>(samples.size(), kFinishSamplesPerFrame);
    std::fill(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(silent), 0.0f);
    for (std::int64_t k = 0; k < kFinishSamplesPerFrame; ++k) {
        const auto at = static_cast<std::size_t>(kFinishSamplesPerFrame + k);
        if (at >= samples.size())
            break;
        samples[at] *=
            (std::cos(static_cast<float>(k) * kRoundedPi / -479.0f + kRoundedPi) + 1.0f) * 0.5f;
    }
}

}  // namespace korvane::speech::chatterbox_audio
