#include "speech/tts/neutts/neutts_synthesizer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/split_mix64.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/float16.h"
#include "platform/ml/model.h"
#include "platform/ml/model_state.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_constants.h"
#include "speech/tts/neutts/neutts_error.h"
#include "speech/tts/neutts/neutts_prompt.h"

namespace korvane::speech {

namespace ml = platform::ml;
using Features = ml::DictionaryFeatureProvider::Features;

namespace {

constexpr float kMinimumTemperature = 0.000001f;

Error neuTtsUnexpectedType(const ml::MultiArray& array) {
    return NeuTtsError::missingOutput("unexpected dataType " +
                                      std::to_string(ml::dataTypeCode(array.dataType())))
        .toError();
}

std::shared_ptr<ml::MultiArray> neuTtsOutput(const ml::FeatureProvider& outputs,
                                             std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

double neuTtsSeconds(MonotonicTime from, MonotonicTime to) {
    return std::chrono::duration<double>(to - from).count();
}

Error neuTtsCancelled() {
    return Error{"cancelled", "The synthesis was canceled."};
}

// One layer block of `source` (single or half precision, dense) into a half-precision buffer.
Result<void> neuTtsCopyBlock(const ml::MultiArray& source, std::int64_t block,
                             ml::MultiArray& buffer, const std::string& bufferName) {
    constexpr auto n = static_cast<std::size_t>(NeuTtsConstants::valuesPerLayer);
    if (buffer.dataType() != ml::MultiArrayDataType::Float16 ||
        buffer.count() != NeuTtsConstants::valuesPerLayer || !buffer.isDense())
        return fail(NeuTtsError::missingOutput(bufferName).toError());
    auto* target = buffer.dataAs<ml::Float16>();
    const auto offset = static_cast<std::size_t>(block) * n;
    if (source.dataType() == ml::MultiArrayDataType::Float32) {
        ml::convertToFloat16({source.dataAs<float>() + offset, n}, {target, n});
    } else {
        std::memcpy(target, source.dataAs<ml::Float16>() + offset, n * sizeof(ml::Float16));
    }
    return {};
}

}  // namespace

NeuTtsSynthesizer::NeuTtsSynthesizer(NeuTtsModels models, const korvane::Clock& clock)
    : models_(std::move(models)), clock_(clock) {}

float NeuTtsSynthesizer::nextUniform(std::uint64_t& state) {
    SplitMix64 generator(state);
    const double value = generator.uniform();
    state = generator.state();
    return static_cast<float>(value);
}

std::optional<std::int64_t> NeuTtsSynthesizer::sampleTopK(std::span<const float> logits, int topK,
                                                          std::optional<std::int64_t> suppressing,
                                                          std::uint64_t& rng, float temperature) {
    const auto k = static_cast<std::size_t>(std::max(topK, 1));
    constexpr float lowest = -std::numeric_limits<float>::infinity();
    std::vector<float> values(k, lowest);
    std::vector<std::int64_t> ids(k, -1);
    std::size_t replace = 0;
    for (std::size_t i = 0; i < logits.size(); ++i) {
        if (suppressing && static_cast<std::int64_t>(i) == *suppressing)
            continue;
        // Strictly greater: a NaN never enters, and the slots are never sorted.
        if (!(logits[i] > values[replace]))
            continue;
        values[replace] = logits[i];
        ids[replace] = static_cast<std::int64_t>(i);
        replace = 0;
        for (std::size_t j = 1; j < k; ++j) {
            if (values[j] < values[replace])
                replace = j;
        }
    }
    const float largest = *std::max_element(values.begin(), values.end());
    if (!(largest > lowest))
        return std::nullopt;
    const float t = temperature <= kMinimumTemperature ? kMinimumTemperature : temperature;
    const float inverse = 1.0f / t;
    std::vector<float> weights(k);
    float sum = 0;
    for (std::size_t j = 0; j < k; ++j) {
        weights[j] = std::exp(inverse * (values[j] - largest));
        sum += weights[j];
    }
    if (!(sum > 0))
        return ids[0];
    for (float& weight : weights)
        weight /= sum;
    float remaining = nextUniform(rng);
    for (std::size_t j = 0; j < k; ++j) {
        remaining -= weights[j];
        if (remaining <= 0)
            return ids[j];
    }
    return ids[k - 1];
}

Result<void> NeuTtsSynthesizer::floatValues(const ml::MultiArray& array, std::vector<float>& out) {
    const auto n = static_cast<std::size_t>(array.count());
    out.resize(n);
    const bool dense = array.isDense();
    if (array.dataType() == ml::MultiArrayDataType::Float32) {
        if (dense) {
            std::memcpy(out.data(), array.data(), n * sizeof(float));
            return {};
        }
    } else if (array.dataType() == ml::MultiArrayDataType::Float16) {
        if (dense) {
            ml::convertToFloat32({array.dataAs<ml::Float16>(), n}, out);
            return {};
        }
    } else {
        return fail(neuTtsUnexpectedType(array));
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<float>(array.value(static_cast<std::int64_t>(i)).valueOr(0.0));
    return {};
}

Result<void> NeuTtsSynthesizer::copyKVCache(ml::ModelState& state, const ml::MultiArray& keys,
                                            const ml::MultiArray& values) {
    constexpr std::int64_t total = NeuTtsConstants::numLayers * NeuTtsConstants::valuesPerLayer;
    for (const auto& [source, name] : {std::pair{&keys, "kv_k"}, std::pair{&values, "kv_v"}}) {
        const auto type = source->dataType();
        if (type != ml::MultiArrayDataType::Float32 && type != ml::MultiArrayDataType::Float16)
            return fail(neuTtsUnexpectedType(*source));
        if (source->count() < total || !source->isDense())
            return fail(NeuTtsError::missingOutput(name).toError());
    }
    for (int layer = 0; layer < NeuTtsConstants::numLayers; ++layer) {
        for (const auto& pair : {std::pair{&keys, "kv_k_"}, std::pair{&values, "kv_v_"}}) {
            const ml::MultiArray* source = pair.first;
            const std::string bufferName = pair.second + std::to_string(layer);
            Result<void> copied;
            const bool found = state.withMultiArray(bufferName, [&](ml::MultiArray& buffer) {
                copied = neuTtsCopyBlock(*source, layer, buffer, bufferName);
            });
            if (!found)
                return fail(NeuTtsError::missingOutput(bufferName).toError());
            if (!copied)
                return copied;
        }
    }
    return {};
}

Result<std::vector<float>> NeuTtsSynthesizer::decodeCodes(
    std::span<const std::int64_t> codes) const {
    const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(codes.size()),
                                          NeuTtsConstants::maxCodecFrames);
    auto input = ml::MultiArray::create({1, n}, ml::MultiArrayDataType::Int32);
    if (!input)
        return fail(input.error());
    auto* data = (*input)->dataAs<std::int32_t>();
    for (std::int64_t i = 0; i < n; ++i)
        data[i] = static_cast<std::int32_t>(codes[static_cast<std::size_t>(i)]);
    const ml::DictionaryFeatureProvider provider(
        Features{{"codes", ml::FeatureValue::fromMultiArray(*input)}});
    auto outputs = models_.codec->prediction(provider);
    if (!outputs)
        return fail(outputs.error());
    const auto audio = neuTtsOutput(**outputs, "audio");
    if (!audio)
        return fail(NeuTtsError::missingOutput("audio").toError());
    std::vector<float> samples;
    if (auto read = floatValues(*audio, samples); !read)
        return fail(read.error());
    return samples;
}

Result<NeuTtsSynthesizer::SynthesisOutput> NeuTtsSynthesizer::synthesize(
    std::string_view text, std::string_view speaker, std::string_view emotion, float temperature,
    int topK, std::uint64_t seed, const CancellationToken& cancellation) const {
    const auto& speakers = NeuTtsConstants::speakers;
    if (std::find(speakers.begin(), speakers.end(), speaker) == speakers.end())
        return fail(NeuTtsError::unknownSpeaker(speaker).toError());
    if (topK < 1)
        return fail(NeuTtsError::invalidTopK(topK).toError());
    const auto& tokenizer = *models_.tokenizer;
    auto reference =
        NeuTtsPrompt::loadReference(models_.repoDir / "samples" / (std::string(speaker) + ".json"));
    if (!reference)
        return fail(reference.error());
    auto prompt = NeuTtsPrompt::build(tokenizer, text, *reference, emotion);
    if (!prompt)
        return fail(prompt.error());
    auto endToken = NeuTtsPrompt::requireTokenID(NeuTtsPrompt::speechGenerationEnd, tokenizer);
    if (!endToken)
        return fail(endToken.error());

    SynthesisOutput output;
    const MonotonicTime prefillStart = clock_.monotonicNow();
    const auto promptLength = static_cast<std::int64_t>(prompt->size());
    auto ids =
        ml::MultiArray::create({1, NeuTtsConstants::prefillLength}, ml::MultiArrayDataType::Int32);
    auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!ids)
        return fail(ids.error());
    if (!length)
        return fail(length.error());
    // The prompt's ids were checked to fit 32 bits when it was built.
    std::transform(prompt->begin(), prompt->end(), (*ids)->dataAs<std::int32_t>(),
                   [](std::int64_t id) { return static_cast<std::int32_t>(id); });
    (*length)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(promptLength);
    auto prefilled = models_.prefill->prediction(ml::DictionaryFeatureProvider(
        Features{{"input_ids", ml::FeatureValue::fromMultiArray(*ids)},
                 {"input_len", ml::FeatureValue::fromMultiArray(*length)}}));
    if (!prefilled)
        return fail(prefilled.error());
    const auto logitsLast = neuTtsOutput(**prefilled, "logits_last");
    auto keys = neuTtsOutput(**prefilled, "kv_k");
    auto values = neuTtsOutput(**prefilled, "kv_v");
    if (!logitsLast || !keys || !values)
        return fail(NeuTtsError::missingOutput("logits_last/kv_k/kv_v").toError());
    output.prefillSeconds = neuTtsSeconds(prefillStart, clock_.monotonicNow());
    if (cancellation.cancelled())
        return fail(neuTtsCancelled());

    auto state = models_.decode->makeState();
    if (!state)
        return fail(state.error());
    if (auto copied = copyKVCache(**state, *keys, *values); !copied)
        return fail(copied.error());
    // The prefill's caches are no longer needed: about 235 MB go before generation starts.
    keys.reset();
    values.reset();
    prefilled->reset();

    const MonotonicTime decodeStart = clock_.monotonicNow();
    std::vector<float> scores;
    if (auto read = floatValues(*logitsLast, scores); !read)
        return fail(read.error());
    auto token = ml::MultiArray::create({1, 1}, ml::MultiArrayDataType::Int32);
    auto position = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!token)
        return fail(token.error());
    if (!position)
        return fail(position.error());
    const ml::DictionaryFeatureProvider step(
        Features{{"input_ids", ml::FeatureValue::fromMultiArray(*token)},
                 {"cur_len", ml::FeatureValue::fromMultiArray(*position)}});
    constexpr std::int64_t lastPosition = NeuTtsConstants::maxContext - 1;
    std::uint64_t rng = seed;
    for (std::int64_t p = promptLength; p < lastPosition;) {
        const bool holdEnd =
            static_cast<std::int64_t>(output.tokens.size()) < NeuTtsConstants::minNewTokens;
        const auto drawn = sampleTopK(
            scores, topK, holdEnd ? std::optional(*endToken) : std::nullopt, rng, temperature);
        if (!drawn)
            return fail(NeuTtsError::missingOutput("logits (no usable score)").toError());
        output.tokens.push_back(*drawn);
        if (*drawn == *endToken)
            break;
        if (cancellation.cancelled())
            return fail(neuTtsCancelled());
        // Scores index token ids, and there are fewer than 2^31 of them.
        (*token)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(*drawn);
        (*position)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(p);
        auto next = models_.decode->prediction(step, **state);
        if (!next)
            return fail(next.error());
        const auto logits = neuTtsOutput(**next, "logits");
        if (!logits)
            return fail(NeuTtsError::missingOutput("logits").toError());
        if (auto read = floatValues(*logits, scores); !read)
            return fail(read.error());
        ++p;
    }
    output.decodeSeconds = neuTtsSeconds(decodeStart, clock_.monotonicNow());
    output.generatedTokens = static_cast<std::int64_t>(output.tokens.size());

    auto codes = NeuTtsPrompt::speechCodes(output.tokens, tokenizer);
    if (!codes)
        return fail(codes.error());
    if (codes->empty())
        return fail(NeuTtsError::noSpeechGenerated().toError());
    output.codeCount = static_cast<std::int64_t>(codes->size());
    const MonotonicTime codecStart = clock_.monotonicNow();
    auto samples = decodeCodes(*codes);
    if (!samples)
        return fail(samples.error());
    output.codecSeconds = neuTtsSeconds(codecStart, clock_.monotonicNow());
    output.samples = std::move(*samples);
    return output;
}

}  // namespace korvane::speech
