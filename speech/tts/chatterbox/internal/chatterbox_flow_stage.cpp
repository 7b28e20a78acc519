#include "speech/tts/chatterbox/internal/chatterbox_flow_stage.h"

#include <algorithm>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/internal/chatterbox_model_io.h"

namespace korvane::speech::chatterbox_flow {

namespace ml = platform::ml;
using chatterbox_io::makeArray;

Result<std::shared_ptr<ml::MultiArray>> run(ml::Model& flow, const ChatterboxTables::Voice& voice,
                                            std::span<const std::int32_t> kept,
                                            const FlowShape& shape, ChatterboxRandom& random) {
    const auto prompt = static_cast<std::int64_t>(voice.promptTokens.size());
    const std::int64_t total = prompt + static_cast<std::int64_t>(kept.size());
    auto tokens = makeArray({1, shape.tokens}, ml::MultiArrayDataType::Int32);
    auto tokenLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    auto promptLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    auto promptFeat =
        makeArray({1, shape.melFrames, shape.melBins}, ml::MultiArrayDataType::Float32);
    auto embedding = makeArray({1, shape.speakerEmbedding}, ml::MultiArrayDataType::Float32);
    auto noise = makeArray({1, shape.melBins, shape.melFrames}, ml::MultiArrayDataType::Float32);
    for (const auto* made :
         {&tokens, &tokenLength, &promptLength, &promptFeat, &embedding, &noise}) {
        if (!*made)
            return fail(made->error());
    }
    {
        std::int32_t* ids = (*tokens)->dataAs<std::int32_t>();
        std::copy(voice.promptTokens.begin(), voice.promptTokens.end(), ids);
        std::copy(kept.begin(), kept.end(), ids + prompt);
        (*tokenLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(total);
        (*promptLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(prompt);
        std::copy(voice.promptFeat.values.begin(), voice.promptFeat.values.end(),
                  (*promptFeat)->dataAs<float>());
        std::copy(voice.embedding.begin(), voice.embedding.end(), (*embedding)->dataAs<float>());
        float* z = (*noise)->dataAs<float>();
        for (int bin = 0; bin < shape.melBins; ++bin)
            random.fillGaussian(std::span<float>(z + std::int64_t{bin} * shape.melFrames,
                                                 static_cast<std::size_t>(2 * total)));
    }
    auto flowed = flow.prediction(ml::DictionaryFeatureProvider(
        {{"tokens", ml::FeatureValue::fromMultiArray(*tokens)},
         {"token_len", ml::FeatureValue::fromMultiArray(*tokenLength)},
         {"prompt_len", ml::FeatureValue::fromMultiArray(*promptLength)},
         {"prompt_feat", ml::FeatureValue::fromMultiArray(*promptFeat)},
         {"embedding", ml::FeatureValue::fromMultiArray(*embedding)},
         {"z", ml::FeatureValue::fromMultiArray(*noise)}}));
    if (!flowed)
        return fail(flowed.error());
    auto mel = chatterbox_io::namedOutput(**flowed, "mel");
    if (!mel)
        return fail(chatterbox_io::processingFailed("flow output missing"));
    return mel;
}

}  // namespace korvane::speech::chatterbox_flow
