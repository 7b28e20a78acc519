#pragma once

// The Nano Chatterbox sampler: one speech token from the logits (changed in place) by
// temperature (only above 0 and not 1), top-k (ties at the threshold all stay), top-p over the
// softmax, a repetition penalty over the distinct ids sampled so far applied after the filters
// (finite logits only), and one uniform draw walked over the weights. Logits with no positive
// weight draw id 0; the generator advances once whatever the logits. Pure function.

#include <cstdint>
#include <span>

#include "speech/tts/chatterbox/chatterbox_random.h"

namespace korvane::speech {

struct ChatterboxNanoSampling {
    std::int64_t topK = 0;
    float temperature = 1.0f;
    float topP = 1.0f;
    float repetitionPenalty = 1.0f;
};

std::int64_t chatterboxNanoSampleToken(std::span<float> logits,
                                       std::span<const std::int64_t> history,
                                       ChatterboxRandom& random,
                                       const ChatterboxNanoSampling& sampling);

}  // namespace korvane::speech
