#pragma once

// The first step of a single-shot recogniser (SenseVoice, Paraformer): the waveform, scaled, into
// the preprocessor's "waveform" input, and its "features" output back. A model error passes on; a
// missing output is ASRError::processingFailed "<engine> preprocessor produced no `features`".
// Callers serialise calls of one model.

#include <memory>
#include <span>
#include <string_view>

#include "core/result.h"

namespace korvane::platform::ml {
class Model;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

Result<std::shared_ptr<platform::ml::MultiArray>> runSingleShotPreprocessor(
    const platform::ml::Model& preprocessor, std::span<const float> samples, float waveformScale,
    std::string_view engineName);

}  // namespace korvane::speech
