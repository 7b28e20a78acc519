#include "speech/diarization/offline/embedding/offline_embedding_extractor.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "platform/ml/model.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/offline/embedding/model_shape_resolution.h"
#include "speech/diarization/offline/internal/sample_index.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/zero_copy_diarizer_feature_provider.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

constexpr const char* kOfflineFbankInput = "audio";
constexpr const char* kOfflineFbankOutput = "fbank_features";
constexpr const char* kOfflineFbankFeature = "fbank_features";
constexpr const char* kOfflineWeightInput = "weights";
constexpr const char* kOfflineEmbeddingOutput = "embedding";

bool isOfflineMultiArray(const ml::FeatureDescription* feature) {
    return feature && feature->type == ml::FeatureType::multiArray;
}

// [1, ..., 1, last] of `rank` values.
std::vector<std::int64_t> offlineOnesThen(std::int64_t last, std::int64_t rank) {
    std::vector<std::int64_t> shape(static_cast<std::size_t>(rank), 1);
    shape.back() = last;
    return shape;
}

}  // namespace

float cosineSimilarity(std::span<const float> a, std::span<const float> b) {
    if (a.empty() || a.size() != b.size())
        return 0;
    float dot = 0, normA = 0, normB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        normA += a[i] * a[i];
        normB += b[i] * b[i];
    }
    const float denominator = std::sqrt(normA) * std::sqrt(normB);
    return denominator > 0 ? dot / denominator : 0;
}

OfflineEmbeddingExtractor::OfflineEmbeddingExtractor(std::shared_ptr<const ml::Model> fbankModel,
                                                     std::shared_ptr<const ml::Model> embeddingModel,
                                                     PLDATransform pldaTransform,
                                                     OfflineDiarizerConfig config,
                                                     StandardErrorWriter standardError)
    : fbankModel_(std::move(fbankModel)),
      embeddingModel_(std::move(embeddingModel)),
      pldaTransform_(std::move(pldaTransform)),
      config_(std::move(config)),
      standardError_(std::move(standardError)),
      memoryOptimizer_(std::make_shared<ANEMemoryOptimizer>()) {}

Result<OfflineEmbeddingExtractor> OfflineEmbeddingExtractor::make(
    std::shared_ptr<const ml::Model> fbankModel, std::shared_ptr<const ml::Model> embeddingModel,
    PLDATransform pldaTransform, OfflineDiarizerConfig config, StandardErrorWriter standardError) {
    OfflineEmbeddingExtractor extractor(std::move(fbankModel), std::move(embeddingModel),
                                        std::move(pldaTransform), std::move(config),
                                        std::move(standardError));
    // Every size below derives from the window, which only a valid configuration bounds.
    if (auto valid = extractor.config_.validate(); !valid)
        return fail(valid.error());
    const auto refuse = [&](const char* message) {
        extractor.logger_.error("{}", message);
        return failOfflineProcessing(message);
    };
    const auto& fbank = extractor.fbankModel_->modelDescription();
    const auto& embedding = extractor.embeddingModel_->modelDescription();

    const auto* audio = fbank.input(kOfflineFbankInput);
    if (!isOfflineMultiArray(audio))
        return refuse("FBANK model is missing `audio` multiarray input; required for offline pipeline");
    const std::int64_t windowSamples = extractor.config_.segmentation.windowSamples();
    extractor.audioSampleCount_ =
        std::max<std::int64_t>(1, std::min(resolvedDimension(audio, windowSamples), windowSamples));
    extractor.fbankInputShape_ = resolvedShape(
        audio, offlineOnesThen(extractor.audioSampleCount_, std::max<std::int64_t>(resolvedRank(audio), 3)));
    if (!isOfflineMultiArray(fbank.output(kOfflineFbankOutput)))
        return refuse("FBANK model missing `fbank_features` multiarray output");
    if (!isOfflineMultiArray(embedding.input(kOfflineFbankFeature)))
        return refuse("Embedding model missing `fbank_features` multiarray input");
    const auto* weights = embedding.input(kOfflineWeightInput);
    if (!isOfflineMultiArray(weights))
        return refuse("Embedding model missing `weights` multiarray input");
    extractor.weightFrameCount_ =
        std::max<std::int64_t>(1, resolvedDimension(weights, defaultWeightFrames));
    extractor.weightInputShape_ = resolvedShape(
        weights,
        offlineOnesThen(extractor.weightFrameCount_, std::max<std::int64_t>(resolvedRank(weights), 2)));
    extractor.modelBatchLimit_ =
        std::clamp<std::int64_t>(extractor.config_.embedding.batchSize, 1, 32);
    if (!embedding.output(kOfflineEmbeddingOutput))
        return refuse("Embedding model missing `embedding` multiarray output");

    extractor.logger_.debug(
        "Offline embedding configured with FBANK input {}[{}] \u2192 {}; embedding consumes {} + "
        "{}[{}] (frames={}), maxBatch={}, output={}",
        kOfflineFbankInput, fmt::join(extractor.fbankInputShape_, "\u00d7"), kOfflineFbankOutput,
        kOfflineFbankFeature, kOfflineWeightInput, fmt::join(extractor.weightInputShape_, "\u00d7"),
        extractor.weightFrameCount_, extractor.modelBatchLimit_, kOfflineEmbeddingOutput);
    return extractor;
}

Result<OfflineEmbeddingExtractor::Array> OfflineEmbeddingExtractor::makeInput(
    const std::vector<std::int64_t>& shape, std::span<const float> values,
    std::int64_t limit) const {
    auto array = memoryOptimizer_->createAlignedArray(shape, ml::MultiArrayDataType::Float32);
    if (!array)
        return fail(array.error());
    const std::int64_t count = std::clamp<std::int64_t>(
        std::min<std::int64_t>((*array)->count(), limit), 0,
        static_cast<std::int64_t>(values.size()));
    internal::writeModelFloats(**array, values.first(static_cast<std::size_t>(count)));
    return *array;
}

Result<OfflineEmbeddingExtractor::Array> OfflineEmbeddingExtractor::makeFbankInput(
    std::span<const float> samples, std::int64_t count) const {
    return makeInput(fbankInputShape_, samples, std::min(audioSampleCount_, count));
}

Result<OfflineEmbeddingExtractor::Array> OfflineEmbeddingExtractor::makeWeightInput(
    std::span<const float> mask) const {
    return makeInput(weightInputShape_, mask, weightFrameCount_);
}

Result<std::vector<OfflineEmbeddingExtractor::Array>> OfflineEmbeddingExtractor::runFbankBatch(
    const std::vector<Array>& inputs) const {
    std::vector<Array> outputs;
    outputs.reserve(inputs.size());
    // No batch prediction in this runtime: one prediction per input, in order.
    std::vector<std::shared_ptr<ml::FeatureProvider>> results;
    results.reserve(inputs.size());
    for (const Array& input : inputs) {
        auto result = fbankModel_->prediction(ZeroCopyDiarizerFeatureProvider(
            {{kOfflineFbankInput, ml::FeatureValue::fromMultiArray(input)}}));
        if (!result)
            return fail(result.error());
        results.push_back(std::move(result).value());
    }
    if (results.size() != inputs.size())
        return failOfflineProcessing(fmt::format("FBANK batch produced {} outputs for {} inputs",
                                            results.size(), inputs.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto value = results[i]->featureValue(kOfflineFbankOutput);
        if (!value || !value->multiArrayValue())
            return failOfflineProcessing(
                fmt::format("FBANK model missing {} output at batch index {}", kOfflineFbankOutput, i));
        outputs.push_back(value->multiArrayValue());
    }
    return outputs;
}

Result<OfflineEmbeddingExtractor::Array> OfflineEmbeddingExtractor::runFbank(
    const Array& input) const {
    auto outputs = runFbankBatch({input});
    if (!outputs)
        return fail(outputs.error());
    return std::move(outputs->front());
}

Result<std::vector<float>> OfflineEmbeddingExtractor::runEmbedding(const Array& fbankFeatures,
                                                                   const Array& weights) const {
    auto result = embeddingModel_->prediction(ZeroCopyDiarizerFeatureProvider(
        {{kOfflineFbankFeature, ml::FeatureValue::fromMultiArray(fbankFeatures)},
         {kOfflineWeightInput, ml::FeatureValue::fromMultiArray(weights)}}));
    if (!result)
        return fail(result.error());
    const auto value = (*result)->featureValue(kOfflineEmbeddingOutput);
    if (!value || !value->multiArrayValue())
        return failOfflineProcessing(fmt::format("Embedding model missing {} output", kOfflineEmbeddingOutput));
    return internal::readModelFloats(*value->multiArrayValue());
}

Result<void> OfflineEmbeddingExtractor::warmUp() const {
    auto input = makeFbankInput({}, 0);
    if (!input)
        return fail(input.error());
    auto features = runFbank(*input);
    if (!features)
        return fail(features.error());
    const std::vector<float> zeros(static_cast<std::size_t>(weightFrameCount_), 0.0f);
    auto weights = makeWeightInput(zeros);
    if (!weights)
        return fail(weights.error());
    auto embedding = runEmbedding(*features, *weights);
    if (!embedding)
        return fail(embedding.error());
    return {};
}

Result<std::vector<float>> OfflineEmbeddingExtractor::embedSpan(const AudioSampleSource& source,
                                                                double start, double end) const {
    const auto sampleRate = static_cast<double>(config_.segmentation.sampleRate);
    const std::int64_t first = std::max<std::int64_t>(internal::roundedIndex(start * sampleRate), 0);
    const std::int64_t last =
        std::min(source.sampleCount(), internal::roundedIndex(end * sampleRate));
    const std::int64_t windowSamples = config_.segmentation.windowSamples();
    // last - first cannot overflow: first is not negative and last at most the sample count.
    const std::int64_t span = std::min(last - first, windowSamples);
    if (span < 1)
        return failOfflineProcessing(fmt::format("embedSpan: empty span [{}s, {}s)",
                                            StringUtils::shortestDecimal(start),
                                            StringUtils::shortestDecimal(end)));
    std::vector<float> buffer(static_cast<std::size_t>(windowSamples), 0.0f);
    source.copySamples(buffer.data(), first, span);
    auto input = makeFbankInput(buffer, span);
    if (!input)
        return fail(input.error());
    auto features = runFbank(*input);
    if (!features)
        return fail(features.error());
    const double share = static_cast<double>(span) / static_cast<double>(windowSamples);
    const std::int64_t active = std::max<std::int64_t>(
        1, std::min(weightFrameCount_,
                    internal::roundedIndex(share * static_cast<double>(weightFrameCount_))));
    std::vector<float> mask(static_cast<std::size_t>(weightFrameCount_), 0.0f);
    std::fill(mask.begin(), mask.begin() + active, 1.0f);
    auto weights = makeWeightInput(mask);
    if (!weights)
        return fail(weights.error());
    return runEmbedding(*features, *weights);
}

}  // namespace korvane::speech
