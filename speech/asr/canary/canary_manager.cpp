#include "speech/asr/canary/canary_manager.h"

#include <algorithm>
#include <cstring>

#include "core/text/text_characters.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/canary/argmax_index.h"
#include "speech/asr/canary/canary_config.h"
#include "speech/asr/merge/merge_overlapping_tokens.h"
#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"
#include "speech/audio/audio_converter.h"
#include "speech/hub/hub_http.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using ml::DictionaryFeatureProvider;
using ml::FeatureValue;
using ml::MultiArray;
using ml::MultiArrayDataType;

namespace {

const AppLogger& canaryManagerLogger() {
    static const AppLogger logger("CanaryManager");
    return logger;
}

Unexpected<Error> canaryFailure(std::string message) {
    return fail(ASRError::processingFailed(std::move(message)).toError());
}

// The element at a known-valid offset as a float, by the array's own element type.
float canaryElement(const MultiArray& array, std::int64_t offset) {
    if (const float* values = array.dataAs<float>())
        return values[offset];
    if (const ml::Float16* values = array.dataAs<ml::Float16>())
        return values[offset].toFloat();
    return static_cast<float>(array.valueAtOffset(offset));
}

// The first element of a one-element (or longer) array as an integer.
Result<std::int64_t> canaryFirstInteger(const MultiArray& array, std::string_view name) {
    auto value = array.value(0);
    if (!value)
        return canaryFailure("Canary `" + std::string(name) + "` holds no value");
    return static_cast<std::int64_t>(*value);
}

std::shared_ptr<MultiArray> canaryOutput(const ml::FeatureProvider& outputs,
                                         std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

Result<std::shared_ptr<MultiArray>> canaryArray(std::vector<std::int64_t> shape,
                                                MultiArrayDataType type) {
    auto array = MultiArray::create(std::move(shape), type);
    if (!array)
        return fail(array.error());
    return *array;
}

// Removes every "<|name|>" tag (a name without bars).
std::string canaryWithoutTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 2, "<|") == 0) {
            const std::size_t bar = text.find('|', at + 2);
            if (bar != std::string_view::npos && bar + 1 < text.size() && text[bar + 1] == '>') {
                at = bar + 2;
                continue;
            }
        }
        result.push_back(text[at]);
        ++at;
    }
    return result;
}

}  // namespace

CanaryManager::CanaryManager(CanaryModels models, std::vector<std::int32_t> prompt)
    : models_(std::move(models)), prompt_(std::move(prompt)) {}

Result<std::unique_ptr<CanaryManager>> CanaryManager::create(CanaryModels models,
                                                             std::vector<std::int32_t> prompt) {
    if (prompt.empty())
        return canaryFailure("Canary prompt holds no token ids");
    if (!models.preprocessor || !models.encoder || !models.decoder || !models.projection ||
        !models.tokenizer) {
        return canaryFailure("Canary bundle is incomplete");
    }
    return std::unique_ptr<CanaryManager>(new CanaryManager(std::move(models), std::move(prompt)));
}

Result<std::unique_ptr<CanaryManager>> CanaryManager::load(
    CanaryPrecision precision, const DownloadProgressHandler& progressHandler,
    const std::optional<fs::path>& modelsRoot, const HubContext* context) {
    const HubContext hubContext = context ? *context : HubContext{};
    auto folder = CanaryModels::download(precision, false, progressHandler, modelsRoot, hubContext);
    if (!folder)
        return fail(folder.error());
    auto models = CanaryModels::load(*folder, precision);
    if (!models)
        return fail(models.error());
    return create(std::move(*models), std::vector<std::int32_t>(CanaryConfig::defaultPrompt.begin(),
                                                                CanaryConfig::defaultPrompt.end()));
}

Result<std::string> CanaryManager::transcribe(const fs::path& url) {
    auto samples = AudioConverter().resampleAudioFile(url);
    if (!samples)
        return fail(samples.error().toError());
    return transcribe(std::span<const float>(*samples));
}

Result<std::string> CanaryManager::transcribe(std::span<const float> samples) {
    std::lock_guard lock(transcription_);
    const auto count = static_cast<std::int64_t>(samples.size());
    if (count <= CanaryConfig::maxSamples) {
        auto ids = transcribeWindow(samples);
        if (!ids)
            return fail(ids.error());
        return detokenize(*ids);
    }
    std::vector<std::int64_t> merged;
    for (std::int64_t start = 0;; start += CanaryConfig::windowStride) {
        const std::int64_t end = std::min(count, start + CanaryConfig::maxSamples);
        auto ids = transcribeWindow(samples.subspan(static_cast<std::size_t>(start),
                                                    static_cast<std::size_t>(end - start)));
        if (!ids)
            return fail(ids.error());
        merged = mergeOverlappingTokens(merged, *ids, CanaryConfig::mergeMaxOverlap,
                                        CanaryConfig::mergeMinMatch);
        if (start + CanaryConfig::maxSamples >= count)
            break;
    }
    return detokenize(merged);
}

Result<std::vector<std::int64_t>> CanaryManager::transcribeWindow(
    std::span<const float> samples) const {
    auto preprocessed = runPreprocessor(samples);
    if (!preprocessed)
        return fail(preprocessed.error());
    auto encoded = runEncoder(preprocessed->processed, *preprocessed->processedLength);
    if (!encoded)
        return fail(encoded.error());
    auto inputs = makeDecoderInputs(*encoded->encoder, encoded->length);
    if (!inputs)
        return fail(inputs.error());
    return greedyDecode(inputs->embeddings, inputs->encoderMask);
}

Result<CanaryPreprocessed> CanaryManager::runPreprocessor(std::span<const float> samples) const {
    if (static_cast<std::int64_t>(samples.size()) > CanaryConfig::maxSamples) {
        canaryManagerLogger().warning("Audio {} samples > 15 s window; truncating to {}",
                                      samples.size(), CanaryConfig::maxSamples);
        samples = samples.first(static_cast<std::size_t>(CanaryConfig::maxSamples));
    }
    auto audio = canaryArray({1, CanaryConfig::maxSamples}, MultiArrayDataType::Float32);
    if (!audio)
        return fail(audio.error());
    std::copy(samples.begin(), samples.end(), (*audio)->dataAs<float>());
    auto length = canaryArray({1}, MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(samples.size());

    const DictionaryFeatureProvider input(
        {{"audio_signal", FeatureValue::fromMultiArray(*audio)},
         {"audio_length", FeatureValue::fromMultiArray(*length)}});
    auto outputs = models_.preprocessor->prediction(input);
    if (!outputs)
        return fail(outputs.error());
    CanaryPreprocessed result{canaryOutput(**outputs, "processed"),
                              canaryOutput(**outputs, "processed_length")};
    if (!result.processed || !result.processedLength)
        return canaryFailure("Canary preprocessor produced no `processed`");
    return result;
}

Result<CanaryEncoded> CanaryManager::runEncoder(const std::shared_ptr<MultiArray>& features,
                                                const MultiArray& length) const {
    auto featureCount = canaryFirstInteger(length, "processed_length");
    if (!featureCount)
        return fail(featureCount.error());
    auto featuresLength = canaryArray({1}, MultiArrayDataType::Int32);
    if (!featuresLength)
        return fail(featuresLength.error());
    (*featuresLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(*featureCount);

    // The features travel as the preprocessor made them; the provider shares, never copies.
    const DictionaryFeatureProvider input(
        {{"features", FeatureValue::fromMultiArray(features)},
         {"features_length", FeatureValue::fromMultiArray(*featuresLength)}});
    auto outputs = models_.encoder->prediction(input);
    if (!outputs)
        return fail(outputs.error());
    CanaryEncoded result;
    result.encoder = canaryOutput(**outputs, "encoder");
    if (!result.encoder)
        return canaryFailure("Canary encoder produced no `encoder`");
    result.length = CanaryConfig::encoderFrames;
    if (const auto encoderLength = canaryOutput(**outputs, "encoder_length")) {
        auto value = canaryFirstInteger(*encoderLength, "encoder_length");
        if (!value)
            return fail(value.error());
        result.length = *value;
    }
    return result;
}

Result<CanaryDecoderInputs> CanaryManager::makeDecoderInputs(const MultiArray& encoder,
                                                             std::int64_t length) const {
    const auto& shape = encoder.shape();
    const bool fits = shape.size() >= 3 &&
                      std::all_of(shape.begin(), shape.end(), [](auto d) { return d >= 1; }) &&
                      shape[1] >= CanaryConfig::encoderHiddenSize &&
                      shape[2] >= CanaryConfig::encoderFrames;
    if (!fits) {
        return canaryFailure("Canary encoder output is too small: need [1, 1024, 188] or more");
    }
    constexpr std::int64_t frames = CanaryConfig::encoderFrames;
    constexpr std::int64_t hidden = CanaryConfig::encoderHiddenSize;
    auto embeddings = canaryArray({1, frames, hidden}, MultiArrayDataType::Float32);
    if (!embeddings)
        return fail(embeddings.error());
    auto mask = canaryArray({1, frames}, MultiArrayDataType::Float32);
    if (!mask)
        return fail(mask.error());

    float* out = (*embeddings)->dataAs<float>();
    const std::int64_t channelStride = encoder.strides()[1];
    const std::int64_t frameStride = encoder.strides()[2];
    for (std::int64_t c = 0; c < hidden; ++c) {
        for (std::int64_t t = 0; t < frames; ++t)
            out[t * hidden + c] = canaryElement(encoder, c * channelStride + t * frameStride);
    }
    const std::int64_t valid = std::min(std::max<std::int64_t>(length, 1), frames);
    std::fill_n((*mask)->dataAs<float>(), valid, 1.0f);
    return CanaryDecoderInputs{*embeddings, *mask};
}

std::int64_t CanaryManager::decoderSequenceLength() const {
    const ml::FeatureDescription* ids = models_.decoder->modelDescription().input("input_ids");
    if (!ids || ids->type != ml::FeatureType::multiArray || ids->shape.empty() ||
        ids->shape.back() < 1) {
        return CanaryConfig::maxDecoderTokens;
    }
    return ids->shape.back();
}

Result<std::vector<std::int64_t>> CanaryManager::greedyDecode(
    const std::shared_ptr<MultiArray>& embeddings,
    const std::shared_ptr<MultiArray>& encoderMask) const {
    if (prompt_.empty())
        return canaryFailure("Canary prompt holds no token ids");
    const std::int64_t sequence = decoderSequenceLength();
    constexpr std::int64_t hiddenSize = CanaryConfig::encoderHiddenSize;
    auto inputIds = canaryArray({1, sequence}, MultiArrayDataType::Int32);
    auto decoderMask = canaryArray({1, sequence}, MultiArrayDataType::Float32);
    auto hidden = canaryArray({1, hiddenSize}, MultiArrayDataType::Float32);
    if (!inputIds || !decoderMask || !hidden)
        return fail(!inputIds      ? inputIds.error()
                    : !decoderMask ? decoderMask.error()
                                   : hidden.error());
    std::int32_t* ids = (*inputIds)->dataAs<std::int32_t>();
    float* mask = (*decoderMask)->dataAs<float>();
    std::int64_t position = std::min<std::int64_t>(sequence, std::ssize(prompt_));
    std::copy_n(prompt_.begin(), position, ids);
    std::fill_n(mask, position, 1.0f);

    std::vector<std::int64_t> generated;
    if (position >= sequence)
        return generated;
    // The arrays are updated in place; the providers share them for every step.
    const DictionaryFeatureProvider decoderInput(
        {{"input_ids", FeatureValue::fromMultiArray(*inputIds)},
         {"decoder_mask", FeatureValue::fromMultiArray(*decoderMask)},
         {"encoder_embeddings", FeatureValue::fromMultiArray(embeddings)},
         {"encoder_mask", FeatureValue::fromMultiArray(encoderMask)}});
    const DictionaryFeatureProvider projectionInput(
        {{"hidden", FeatureValue::fromMultiArray(*hidden)}});
    float* hiddenValues = (*hidden)->dataAs<float>();
    while (position < sequence) {
        auto decoded = models_.decoder->prediction(decoderInput);
        if (!decoded)
            return fail(decoded.error());
        const auto states = canaryOutput(**decoded, "decoder");
        if (!states)
            return canaryFailure("Canary decoder produced no `decoder`");
        const auto& shape = states->shape();
        if (shape.size() < 3 ||
            std::any_of(shape.begin(), shape.end(), [](auto d) { return d < 1; }) ||
            shape[1] < position || shape[2] < hiddenSize) {
            return canaryFailure("Canary decoder output is too small for position " +
                                 std::to_string(position - 1));
        }
        const std::int64_t base = (position - 1) * states->strides()[1];
        const std::int64_t channelStride = states->strides()[2];
        for (std::int64_t c = 0; c < hiddenSize; ++c)
            hiddenValues[c] = canaryElement(*states, base + c * channelStride);

        auto projected = models_.projection->prediction(projectionInput);
        if (!projected)
            return fail(projected.error());
        const auto logits = canaryOutput(**projected, "logits");
        if (!logits)
            return canaryFailure("Canary projection produced no `logits`");
        if (logits->count() == 0)
            return canaryFailure("Canary projection gave no token scores");
        const std::int64_t token = argmaxIndex(*logits);
        if (token == CanaryConfig::endOfTextId)
            break;
        generated.push_back(token);
        ids[position] = static_cast<std::int32_t>(token);
        mask[position] = 1.0f;
        ++position;
    }
    return generated;
}

std::string CanaryManager::detokenize(std::span<const std::int64_t> ids) const {
    std::string text;
    const auto& pieces = models_.tokenizer->idToToken();
    for (const std::int64_t id : ids) {
        if (const auto found = pieces.find(id); found != pieces.end())
            text += found->second;
    }
    constexpr std::string_view kWordStart = "\xE2\x96\x81";
    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, kWordStart.size(), kWordStart) == 0) {
            spaced.push_back(' ');
            at += kWordStart.size();
        } else {
            spaced.push_back(text[at++]);
        }
    }
    const std::string untagged = canaryWithoutTags(trimmed(spaced, CharacterClass::Blanks));
    return trimmed(untagged, CharacterClass::Blanks);
}

}  // namespace korvane::speech
