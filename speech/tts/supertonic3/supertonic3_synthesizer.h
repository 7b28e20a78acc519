#pragma once

// Supertonic3Synthesizer: one chunk of text to mono samples at the configuration's rate through
// the four Supertonic 3 models: the duration predictor gives the utterance length in seconds
// (divided by the speed, both floored at 0.05), the text encoder the text embedding, the vector
// estimator denoises a random latent of that length `steps` times (padded with silent frames to
// the length a bucketed estimator takes and cut back after), and the vocoder turns it into
// samples, cut to the predicted length. Returns the samples and the duration.
//
// Failures are Supertonic3Error: the text front end's (unsupportedLanguage, emptyText), tensors
// that do not fit their shape (invalidTensorShape, stage "tensor"), models not loaded
// (notInitialized), predictions, missing outputs, a negative step count or a duration that is no
// finite sample count (inferenceFailed with the stage word), an estimator output of the wrong
// size (invalidTensorShape, stage "vector_estimator"), and the store's estimator lookup.
//
// A small value sharing its store; models are taken under the store's lock and predictions run
// outside it. Noise comes from the bit source given (the system's by default).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/tts/supertonic3/supertonic3_noise.h"
#include "speech/tts/supertonic3/supertonic3_unicode_processor.h"

namespace korvane::platform::ml {
class MultiArray;
}

namespace korvane::speech {

class Supertonic3ModelStore;
struct Supertonic3VoiceStyle;

// Contiguous float32 and int32 arrays of a shape whose product must equal the value count (an
// empty shape has product 1), else invalidTensorShape with stage "makeFloat32" or "makeInt32".
namespace Supertonic3MultiArray {
Result<std::shared_ptr<platform::ml::MultiArray>> makeFloat32(std::span<const float> values,
                                                              std::span<const std::int64_t> shape);
Result<std::shared_ptr<platform::ml::MultiArray>> makeInt32(std::span<const std::int32_t> values,
                                                            std::span<const std::int64_t> shape);
}  // namespace Supertonic3MultiArray

class Supertonic3Synthesizer {
public:
    struct Output {
        std::vector<float> samples;
        float duration = 0;
    };

    Supertonic3Synthesizer(std::shared_ptr<Supertonic3ModelStore> store,
                           Supertonic3UnicodeProcessor processor,
                           Supertonic3RandomBits randomBits = Supertonic3Noise::systemBits());

    Result<Output> synthesize(std::string_view text, std::string_view language,
                              const Supertonic3VoiceStyle& voiceStyle, int steps,
                              float speed) const;

    // Each duration divided by max(speed, 0.05), then floored at 0.05.
    static std::vector<float> scaledDurations(std::vector<float> durations, float speed);
    // B x `length` floats: 1 for frames below min(length_i, `length`).
    static std::vector<float> latentMask(std::span<const std::int64_t> lengths,
                                         std::int64_t length);

private:
    AppLogger logger_{"Supertonic3Synthesizer"};
    std::shared_ptr<Supertonic3ModelStore> store_;
    Supertonic3UnicodeProcessor processor_;
    Supertonic3RandomBits randomBits_;
};

}  // namespace korvane::speech
