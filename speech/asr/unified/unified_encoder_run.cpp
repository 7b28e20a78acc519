#include "speech/asr/unified/unified_encoder_run.h"

#include <algorithm>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/streaming/streaming_arrays.h"

namespace korvane::speech {

namespace ml = platform::ml;

Result<UnifiedEncoderOutput> runUnifiedEncoder(const ml::Model& encoder,
                                               UnifiedMelExtractor& melFrontEnd,
                                               std::span<const float> window,
                                               std::int64_t validSampleCount) {
    auto features = melFrontEnd.extract(window, validSampleCount);
    if (!features)
        return fail(features.error());
    const ml::DictionaryFeatureProvider input({
        {"mel", ml::FeatureValue::fromMultiArray(features->mel)},
        {"mel_length", ml::FeatureValue::fromMultiArray(features->melLength)},
    });
    auto outputs = encoder.prediction(input);
    if (!outputs)
        return fail(outputs.error());
    const auto encoded = (*outputs)->featureValue("encoder");
    const auto length = (*outputs)->featureValue("encoder_length");
    const auto frames =
        length && length->multiArrayValue() ? firstValue(*length->multiArrayValue()) : std::nullopt;
    if (!encoded || !encoded->multiArrayValue() ||
        encoded->multiArrayValue()->shape().size() != 3 || !frames) {
        return fail(
            ASRError::processingFailed("Unified encoder failed to produce output").toError());
    }
    const auto& output = encoded->multiArrayValue();
    const std::int64_t valid =
        std::max<std::int64_t>(0, std::min(output->shape()[2], static_cast<std::int64_t>(*frames)));
    return UnifiedEncoderOutput{output, valid};
}

}  // namespace korvane::speech
