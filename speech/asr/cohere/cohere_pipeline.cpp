#include "speech/asr/cohere/cohere_pipeline.h"

#include <algorithm>
#include <chrono>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/cohere/cohere_asr_error.h"
#include "speech/asr/cohere/cohere_detokenizer.h"
#include "speech/asr/cohere/cohere_mel_spectrogram.h"
#include "speech/asr/merge/merge_overlapping_tokens.h"

namespace korvane::speech {

namespace ml = platform::ml;
using ml::FeatureValue;
using ml::MultiArray;
using ml::MultiArrayDataType;

namespace {

constexpr int kCohereMergeMaxOverlap = 32;
constexpr int kCohereMergeMinMatch = 4;

double cohereSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

CoherePipeline::CoherePipeline(std::shared_ptr<const CohereMelSpectrogram> melExtractor)
    : melExtractor_(std::move(melExtractor)) {}

Result<CoherePipeline::LoadedModels> CoherePipeline::loadModels(
    const std::filesystem::path& encoderDirectory, const std::filesystem::path& decoderDirectory,
    const std::filesystem::path& vocabularyDirectory, DecoderVariant decoderVariant,
    ml::ComputeUnits computeUnits) {
    return loadCohereModels(encoderDirectory, decoderDirectory, vocabularyDirectory, decoderVariant,
                            computeUnits);
}

Result<CohereVocabulary> CoherePipeline::loadVocabulary(const std::filesystem::path& folder) {
    return loadCohereVocabulary(folder);
}

std::string CoherePipeline::detokenize(std::span<const std::int64_t> ids,
                                       const CohereVocabulary& vocabulary) {
    return cohereDetokenize(ids, vocabulary);
}

std::int64_t CoherePipeline::encoderValidLength(std::int64_t featureLength,
                                                std::int64_t encoderLength,
                                                std::int64_t maxMelFrames,
                                                std::int64_t maxEncoderFrames) {
    if (maxMelFrames < 1)
        return std::max<std::int64_t>(1, encoderLength);
    const std::int64_t product = std::max<std::int64_t>(featureLength, 0) * maxEncoderFrames;
    const std::int64_t scaled = (product + maxMelFrames - 1) / maxMelFrames;
    return std::max<std::int64_t>(1, std::min(encoderLength, scaled));
}

std::int64_t CoherePipeline::stepBudget(int maxNewTokens) {
    return std::clamp<std::int64_t>(10 + static_cast<std::int64_t>(maxNewTokens), 0,
                                    CohereAsrConfig::maxDecoderPositions);
}

Result<CoherePipeline::Encoded> CoherePipeline::encode(const std::vector<std::vector<float>>& mel,
                                                       std::int64_t featureLength,
                                                       const ml::Model& encoder) const {
    constexpr std::int64_t bands = CohereAsrConfig::melBins;
    constexpr std::int64_t frames = CohereAsrConfig::MelSpec::encoderFrames;
    const bool fits =
        std::ssize(mel) >= bands &&
        std::all_of(mel.begin(), mel.begin() + std::min<std::ptrdiff_t>(bands, std::ssize(mel)),
                    [](const auto& row) { return std::ssize(row) >= frames; });
    if (!fits) {
        return cohereFailure(CohereAsrError::Kind::invalidInput,
                             "Features must hold 128 rows of 3500 frames");
    }
    auto features = MultiArray::create({1, bands, frames}, MultiArrayDataType::Float32,
                                       std::nullopt, ml::InitialContents::Uninitialized);
    if (!features)
        return fail(features.error());
    float* values = (*features)->dataAs<float>();
    for (std::int64_t r = 0; r < bands; ++r)
        std::copy_n(mel[static_cast<std::size_t>(r)].begin(), frames, values + r * frames);
    auto length = MultiArray::create({1}, MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(featureLength);

    const ml::DictionaryFeatureProvider input(
        {{"input_features", FeatureValue::fromMultiArray(*features)},
         {"feature_length", FeatureValue::fromMultiArray(*length)}});
    auto outputs = encoder.prediction(input);
    if (!outputs)
        return fail(outputs.error());
    const auto hidden = (*outputs)->featureValue("hidden_states");
    if (!hidden || !hidden->multiArrayValue()) {
        return cohereFailure(CohereAsrError::Kind::encodingFailed,
                             "Encoder output missing 'hidden_states'");
    }
    const auto& states = hidden->multiArrayValue();
    if (states->shape().size() < 2) {
        return cohereFailure(CohereAsrError::Kind::encodingFailed,
                             "Encoder output 'hidden_states' has no frame dimension");
    }
    return Encoded{states, encoderValidLength(featureLength, states->shape()[1], frames,
                                              CohereAsrConfig::maxEncoderFrames)};
}

Result<CoherePipeline::WindowResult> CoherePipeline::runWindow(
    std::span<const float> audio, const LoadedModels& models, CohereAsrConfig::Language language,
    int maxNewTokens, float repetitionPenalty, int noRepeatNgramSize) const {
    auto computed = melExtractor_->compute(audio);
    auto [mel, featureLength] = CohereMelSpectrogram::padOrTruncate(
        std::move(computed.mel), computed.validFrames, CohereAsrConfig::MelSpec::encoderFrames);
    if (featureLength < 1) {
        return cohereFailure(CohereAsrError::Kind::invalidInput,
                             "Audio too short to extract mel features");
    }
    WindowResult window;
    const auto encoderStart = std::chrono::steady_clock::now();
    auto encoded = encode(mel, featureLength, *models.encoder);
    if (!encoded)
        return fail(encoded.error());
    window.encoderSeconds = cohereSecondsSince(encoderStart);

    const auto decoderStart = std::chrono::steady_clock::now();
    auto ids = decode(encoded->hiddenStates, encoded->validLength, language, maxNewTokens,
                      noRepeatNgramSize, *models.decoder,
                      usesFixedAttentionMask(models.decoderVariant), repetitionPenalty);
    if (!ids)
        return fail(ids.error());
    window.decoderSeconds = cohereSecondsSince(decoderStart);
    window.ids = std::move(*ids);
    return window;
}

Result<CoherePipeline::TranscriptionResult> CoherePipeline::transcribe(
    std::span<const float> audio, const LoadedModels& models, CohereAsrConfig::Language language,
    int maxNewTokens, float repetitionPenalty, int noRepeatNgramSize) {
    std::lock_guard lock(calls_);
    const auto start = std::chrono::steady_clock::now();
    auto window =
        runWindow(audio, models, language, maxNewTokens, repetitionPenalty, noRepeatNgramSize);
    if (!window)
        return fail(window.error());
    TranscriptionResult result;
    result.text = cohereDetokenize(window->ids, *models.vocabulary);
    result.tokenIds = std::move(window->ids);
    result.encoderSeconds = window->encoderSeconds;
    result.decoderSeconds = window->decoderSeconds;
    result.totalSeconds = cohereSecondsSince(start);
    return result;
}

Result<CoherePipeline::TranscriptionResult> CoherePipeline::transcribeLong(
    std::span<const float> audio, const LoadedModels& models, CohereAsrConfig::Language language,
    int maxNewTokens, float repetitionPenalty, int noRepeatNgramSize) {
    const auto count = static_cast<std::int64_t>(audio.size());
    if (count <= CohereAsrConfig::maxSamples)
        return transcribe(audio, models, language, maxNewTokens, repetitionPenalty,
                          noRepeatNgramSize);
    std::lock_guard lock(calls_);
    const auto start = std::chrono::steady_clock::now();
    TranscriptionResult result;
    for (std::int64_t begin = 0;; begin += CohereAsrConfig::chunkStrideSamples) {
        const std::int64_t end = std::min(count, begin + CohereAsrConfig::maxSamples);
        auto window = runWindow(
            audio.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)),
            models, language, maxNewTokens, repetitionPenalty, noRepeatNgramSize);
        if (!window)
            return fail(window.error());
        result.tokenIds = mergeOverlappingTokens(result.tokenIds, window->ids,
                                                 kCohereMergeMaxOverlap, kCohereMergeMinMatch);
        result.encoderSeconds += window->encoderSeconds;
        result.decoderSeconds += window->decoderSeconds;
        if (begin + CohereAsrConfig::maxSamples >= count)
            break;
    }
    result.text = cohereDetokenize(result.tokenIds, *models.vocabulary);
    result.totalSeconds = cohereSecondsSince(start);
    return result;
}

}  // namespace korvane::speech
