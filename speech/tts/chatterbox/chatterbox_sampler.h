#pragma once

// The multilingual Chatterbox sampler: one speech token from the guided logits (changed in
// place) by repetition penalty over the distinct ids sampled so far, temperature, softmax, min-p
// and top-p filters, and one uniform draw walked over the remaining probabilities. Settings at
// their neutral values (penalty 1, temperature 1, min-p 0 or below, top-p 1 or above) skip their
// step. Logits that are all NaN leave no positive probability and draw id 0. Pure function.

#include <cstdint>
#include <span>

#include "speech/tts/chatterbox/chatterbox_random.h"

namespace korvane::speech {

struct ChatterboxSampling {
    float temperature = 1.0f;
    float repetitionPenalty = 1.0f;
    float minP = 0.0f;
    float topP = 1.0f;
};

std::int64_t chatterboxSampleToken(std::span<float> logits, std::span<const std::int64_t> history,
                                   ChatterboxRandom& random, const ChatterboxSampling& sampling);

}  // namespace korvane::speech
