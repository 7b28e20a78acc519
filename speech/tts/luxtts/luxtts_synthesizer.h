#pragma once

// LuxTtsSynthesizer: token ids of a prompt and a text, with the prompt's 24 kHz recording, to
// 48 kHz speech in the prompt's voice. The prompt is cut to 5 s and a quiet one raised to an rms
// of 0.1; its log-mel frames condition the decoder; the duration estimate fixes the generated
// frames; the text encoder embeds the tokens, each token taking the same number of frames; four
// Euler steps of flow matching run the decoder (which applies the guidance itself) from seeded
// noise; the generated frames (the prompt's dropped) go through the smallest vocoder bucket
// (282 or 555 frames) that holds them, and the samples are clipped to [-1, 1] and, for a raised
// prompt, lowered again by the same factor. Audio holding NaN is refused, never returned.
//
// Every model works on fixed shapes (256 tokens, 1024 frames, 100 features), hence the limits:
// at most 255 tokens, 1024 frames, 555 generated. Token ids must fit 32 bits. Failures are
// LuxTtsError; a failure returns nothing and leaves the store as it was, apart from a vocoder
// loaded on the way. Keeps no state between calls: several may run at once on one store, each
// with its own tensors. Logs under "LuxTtsSynthesizer".

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "speech/app_logger.h"

namespace korvane::platform::ml {
class Model;
class MultiArray;
class FeatureProvider;
enum class MultiArrayDataType;
}  // namespace korvane::platform::ml

namespace korvane::speech {

class LuxTtsModelStore;

struct LuxTtsSynthesisResult {
    std::vector<float> samples;
    int sampleRate = 48000;
    std::int64_t promptFrames = 0;
    std::int64_t generatedFrames = 0;
    std::int64_t featuresLength = 0;
};

class LuxTtsSynthesizer {
public:
    explicit LuxTtsSynthesizer(std::shared_ptr<LuxTtsModelStore> store);

    Result<LuxTtsSynthesisResult> synthesize(std::span<const std::int64_t> promptTokens,
                                             std::span<const std::int64_t> textTokens,
                                             std::span<const float> promptSamples,
                                             std::uint64_t seed, float speed) const;

    // A zero-filled array; inferenceFailed ("allocation", ...) when it cannot be made.
    static Result<std::shared_ptr<platform::ml::MultiArray>> makeArray(
        std::vector<std::int64_t> shape, platform::ml::MultiArrayDataType dataType);
    // The model's outputs; inferenceFailed (stage, ...) when the prediction fails.
    static Result<std::shared_ptr<platform::ml::FeatureProvider>> predict(
        std::string_view stage, const platform::ml::Model& model,
        const platform::ml::DictionaryFeatureProvider::Features& inputs);
    // Copies `rows` x `columns` floats, row r from element r x (next-to-last stride). The output
    // must be float32 of rank 2 or more with a last stride of 1 and room for the rows and
    // columns, else inferenceFailed (stage, "unexpected output layout: ...").
    static Result<void> readOutput(const platform::ml::MultiArray& output, float* destination,
                                   std::int64_t rows, std::int64_t columns, std::string_view stage);

    // "0.0", "-1.0", "nan": the shortest decimal form of a 32-bit float.
    static std::string floatText(float value);

private:
    const AppLogger logger_{"LuxTtsSynthesizer"};
    std::shared_ptr<LuxTtsModelStore> store_;
};

}  // namespace korvane::speech
