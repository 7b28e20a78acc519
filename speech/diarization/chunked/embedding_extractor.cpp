#include "speech/diarization/chunked/embedding_extractor.h"

#include <algorithm>
#include <cstring>

#include "platform/ml/model.h"
#include "speech/diarization/diarizer_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// Repeats the first `filled` values of `row` over its first `length` values, doubling the
// copied part each step (18 steps for 160000 samples).
void repeatToFill(float* row, std::int64_t filled, std::int64_t length) {
    while (filled >= 1 && filled < length) {
        const std::int64_t count = std::min(length - filled, filled);
        std::memcpy(row + filled, row, static_cast<std::size_t>(count) * sizeof(float));
        filled += count;
    }
}

}  // namespace

EmbeddingExtractor::EmbeddingExtractor(std::shared_ptr<const ml::Model> embeddingModel)
    : model_(std::move(embeddingModel)) {
    logger_.info("EmbeddingExtractor ready with aligned model buffers");
}

Result<std::vector<std::vector<float>>> EmbeddingExtractor::getEmbeddings(
    std::span<const float> audio, const std::vector<std::vector<float>>& masks,
    float minActivityThreshold) {
    std::vector<std::vector<float>> embeddings;
    if (masks.empty())
        return embeddings;
    const auto maskLength = static_cast<std::int64_t>(masks.front().size());
    if (std::any_of(masks.begin(), masks.end(), [&](const std::vector<float>& mask) {
            return static_cast<std::int64_t>(mask.size()) != maskLength;
        }))
        return fail(DiarizerError::processingFailed("Masks of unequal length").toError());
    auto waveform = memoryOptimizer_.createAlignedArray({3, waveformSamples},
                                                        ml::MultiArrayDataType::Float32);
    if (!waveform)
        return fail(waveform.error());
    auto maskArray =
        memoryOptimizer_.createAlignedArray({3, maskLength}, ml::MultiArrayDataType::Float32);
    if (!maskArray)
        return fail(maskArray.error());

    // Audio longer than one row runs on into rows 1 and 2; shorter audio is repeated in row 0.
    memoryOptimizer_.optimizedCopy(audio, **waveform, 0);
    float* waveformRow = (*waveform)->dataAs<float>();
    repeatToFill(waveformRow,
                 std::min<std::int64_t>(static_cast<std::int64_t>(audio.size()), waveformSamples),
                 waveformSamples);
    // The mask frames the real (unrepeated) audio spans, L x N / 160000 rounded half up.
    const auto spanned = static_cast<std::int64_t>(
        (static_cast<__int128>(maskLength) * static_cast<__int128>(audio.size()) + 80000) /
        waveformSamples);
    const std::int64_t covered = std::min(maskLength, spanned);
    float* maskRow = (*maskArray)->dataAs<float>();
    const auto maskStorage = static_cast<std::size_t>((*maskArray)->storageElementCount());

    const ZeroCopyDiarizerFeatureProvider provider(
        {{"waveform", ml::FeatureValue::fromMultiArray(*waveform)},
         {"mask", ml::FeatureValue::fromMultiArray(*maskArray)}});
    for (const auto& mask : masks) {
        float activity = 0;
        for (const float weight : mask)
            activity += weight;
        if (activity < minActivityThreshold) {
            embeddings.emplace_back(embeddingSize, 0.0f);
            continue;
        }
        std::fill(maskRow, maskRow + maskStorage, 0.0f);
        std::copy(mask.begin(), mask.begin() + covered, maskRow);
        repeatToFill(maskRow, covered, maskLength);
        auto output = model_->prediction(provider);
        if (!output)
            return fail(output.error());
        const auto value = (*output)->featureValue("embedding");
        if (!value || !value->multiArrayValue()) {
            embeddings.emplace_back(embeddingSize, 0.0f);
            continue;
        }
        const ml::MultiArray& array = *value->multiArrayValue();
        if (array.count() < static_cast<std::int64_t>(embeddingSize)) {
            return fail(DiarizerError::processingFailed(
                            "The embedding model gave fewer than 256 values")
                            .toError());
        }
        std::vector<float> embedding(embeddingSize);
        for (std::size_t i = 0; i < embeddingSize; ++i)
            embedding[i] = static_cast<float>(array.value(static_cast<std::int64_t>(i)).valueOr(0));
        embeddings.push_back(std::move(embedding));
    }
    return embeddings;
}

}  // namespace korvane::speech
