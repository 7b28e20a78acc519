#pragma once

// The vocoder steps both Chatterbox synthesizers share: the harmonic phase vector (0, then one
// uniform phase in [-pi, pi) per harmonic) and the finish of the vocoder's samples: cut to 480
// per generated mel frame, the first 480 set to zero and the next 480 faded in along a raised
// cosine. Pure functions over the call's own buffers.

#include <cstdint>
#include <span>
#include <vector>

#include "speech/tts/chatterbox/chatterbox_random.h"

namespace korvane::speech::chatterbox_audio {

void fillPhases(std::span<float> phases, ChatterboxRandom& random);

void finish(std::vector<float>& samples, std::int64_t generatedFrames);

}  // namespace korvane::speech::chatterbox_audio
