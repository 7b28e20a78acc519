#pragma once

// ChatterboxSynthesisOutput: what one Chatterbox synthesis gives back, for either model: the
// 24 kHz mono samples, the speech tokens handed to the flow model and the time each stage took.

#include <cstdint>
#include <vector>

namespace korvane::speech {

struct ChatterboxSynthesisOutput {
    std::vector<float> samples;
    std::int64_t speechTokenCount = 0;
    double prefillSeconds = 0;
    double decodeSeconds = 0;
    std::int64_t decodeSteps = 0;
    double flowSeconds = 0;
    double vocoderSeconds = 0;
};

}  // namespace korvane::speech
