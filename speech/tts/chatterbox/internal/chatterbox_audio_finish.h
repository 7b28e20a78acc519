#pragma once

// The vocoder steps both Chatterbox synthesizers share: the harmonic phase vector (0, then one
// uniform phase in [-pi, pi) per harmonic), the finish of the vocoder's samples (cut to 480 per
// generated mel frame, the first 480 set to zero and the next 480 faded in along a raised
// cosine) and the vocoder run that joins them. Over the call's own buffers; any thread.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/tts/chatterbox/chatterbox_random.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech::chatterbox_audio {

void fillPhases(std::span<float> phases, ChatterboxRandom& random);

void finish(std::vector<float>& samples, std::int64_t generatedFrames);

// The vocoder's input shapes and which frames of the flow's mel it is handed.
struct VocoderInput {
    // The flow's mel, bin-major: `melBins` rows of `melFrames` values.
    std::span<const float> mel;
    int melBins = 0;
    std::int64_t melFrames = 0;
    // The prompt's frames lead each row; the generated ones follow.
    std::int64_t promptFrames = 0;
    std::int64_t generatedFrames = 0;
    int harmonicChannels = 0;
};

// Runs the vocoder over the generated frames only (copied to the front of each row of a
// `melFrames`-wide mel), the phases of fillPhases() and Gaussian harmonic noise of 480 samples per
// mel frame, then finishes its samples. A missing "audio" output is processingFailed; model errors
// pass through. `input.mel` must hold melBins × melFrames values.
Result<std::vector<float>> vocode(platform::ml::Model& vocoder, const VocoderInput& input,
                                  ChatterboxRandom& random);

}  // namespace korvane::speech::chatterbox_audio
