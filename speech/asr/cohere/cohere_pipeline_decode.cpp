// The decoder loop of CoherePipeline: caches made once per window and replaced by the decoder's
// own outputs after every step, masks filled through their storage, the prompt fed first, then
// greedy choice with the optional repetition penalty and n-gram ban.

#include <algorithm>
#include <cstring>

#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/cohere/cohere_asr_error.h"
#include "speech/asr/cohere/cohere_pipeline.h"
#include "speech/asr/cohere/internal/cohere_decoder_inputs.h"

namespace korvane::speech {

namespace ml = platform::ml;
using internal::CohereDecoderInputs;
using ml::MultiArray;
using ml::MultiArrayDataType;

namespace {

constexpr float kCohereMasked = -10000.0f;
constexpr float kCohereBanned = -1000000000.0f;
constexpr std::int64_t kCoherePromptSteps = 9;

// The element type of the caches and masks: the decoder's declared "k_cache_0" type, else
// float16.
MultiArrayDataType cohereCacheType(const ml::Model& decoder) {
    const ml::FeatureDescription* cache = decoder.modelDescription().input("k_cache_0");
    if (cache && cache->type == ml::FeatureType::multiArray && cache->dataType)
        return *cache->dataType;
    return MultiArrayDataType::Float16;
}

// Sets elements [from, to) of a dense array to `value`, through its storage where the type
// allows.
void cohereFill(MultiArray& array, std::int64_t from, std::int64_t to, float value) {
    if (to <= from)
        return;
    if (float* values = array.dataAs<float>()) {
        std::fill(values + from, values + to, value);
    } else if (ml::Float16* halves = array.dataAs<ml::Float16>()) {
        std::fill(halves + from, halves + to, ml::Float16::fromFloat(value));
    } else if (std::int32_t* integers = array.dataAs<std::int32_t>()) {
        std::fill(integers + from, integers + to, static_cast<std::int32_t>(value));
    } else {
        for (std::int64_t i = from; i < to; ++i)
            array.setValueAtOffset(i, value);
    }
}

// All of an array's elements, in storage order, as floats in `into` (resized to fit).
void cohereReadLogits(const MultiArray& logits, std::vector<float>& into) {
    const auto count = static_cast<std::size_t>(logits.count());
    into.resize(count);
    if (logits.isDense()) {
        if (const ml::Float16* halves = logits.dataAs<ml::Float16>()) {
            ml::convertToFloat32({halves, count}, into);
            return;
        }
        if (const float* values = logits.dataAs<float>()) {
            std::memcpy(into.data(), values, count * sizeof(float));
            return;
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        into[i] = static_cast<float>(logits.value(static_cast<std::int64_t>(i)).valueOr(0.0));
}

void cohereApplyRepetitionPenalty(std::vector<float>& logits,
                                  const std::vector<std::int64_t>& history, float penalty,
                                  std::vector<std::uint8_t>& seen) {
    seen.assign(logits.size(), 0);
    for (const std::int64_t id : history) {
        if (id < 0 || id >= std::ssize(logits) || seen[static_cast<std::size_t>(id)])
            continue;
        seen[static_cast<std::size_t>(id)] = 1;
        float& logit = logits[static_cast<std::size_t>(id)];
        logit = logit >= 0.0f ? logit / penalty : logit * penalty;
    }
}

void cohereBan(std::vector<float>& logits, std::int64_t id) {
    if (id >= 0 && id < std::ssize(logits))
        logits[static_cast<std::size_t>(id)] = kCohereBanned;
}

void cohereApplyNgramBan(std::vector<float>& logits, const std::vector<std::int64_t>& history,
                         int size) {
    const auto n = static_cast<std::int64_t>(size);
    const auto length = std::ssize(history);
    if (n < 1 || length < n - 1)
        return;
    if (n == 1) {
        for (const std::int64_t id : history)
            cohereBan(logits, id);
        return;
    }
    const std::int64_t tail = length - (n - 1);
    for (std::int64_t start = 0; start + n <= length; ++start) {
        if (std::equal(history.begin() + start, history.begin() + start + n - 1,
                       history.begin() + tail)) {
            cohereBan(logits, history[static_cast<std::size_t>(start + n - 1)]);
        }
    }
}

std::int64_t cohereArgmax(const std::vector<float>& logits) {
    std::int64_t best = 0;
    for (std::size_t i = 1; i < logits.size(); ++i) {
        if (logits[i] > logits[static_cast<std::size_t>(best)])
            best = static_cast<std::int64_t>(i);
    }
    return best;
}

Result<std::shared_ptr<MultiArray>> cohereArray(std::vector<std::int64_t> shape,
                                                MultiArrayDataType type) {
    auto array = MultiArray::create(std::move(shape), type);
    if (!array)
        return fail(array.error());
    return *array;
}

}  // namespace

Result<std::vector<std::int64_t>> CoherePipeline::decode(
    const std::shared_ptr<MultiArray>& encoderHidden, std::int64_t encoderLength,
    CohereAsrConfig::Language language, int maxNewTokens, int noRepeatNgramSize,
    const ml::Model& decoder, bool fixedMask, float repetitionPenalty) const {
    std::vector<std::int64_t> generated;
    const std::int64_t budget = stepBudget(maxNewTokens);
    if (budget == 0)
        return generated;
    if (!encoderHidden || encoderHidden->shape().size() < 2) {
        return cohereFailure(CohereAsrError::Kind::encodingFailed,
                             "Encoder output 'hidden_states' has no frame dimension");
    }
    constexpr std::int64_t positions = CohereAsrConfig::maxDecoderPositions;
    const MultiArrayDataType type = cohereCacheType(decoder);

    CohereDecoderInputs inputs;
    for (std::size_t i = 0; i < 16; ++i) {
        auto cache = cohereArray(
            {1, CohereAsrConfig::decoderHeads, positions, CohereAsrConfig::headDim}, type);
        if (!cache)
            return fail(cache.error());
        inputs.set(CohereDecoderInputs::firstCache + i, std::move(*cache));
    }
    const std::int64_t frames = encoderHidden->shape()[1];
    auto cross = cohereArray({1, 1, 1, frames}, type);
    auto inputId = cohereArray({1, 1}, MultiArrayDataType::Int32);
    auto positionId = cohereArray({1, 1}, MultiArrayDataType::Int32);
    if (!cross || !inputId || !positionId)
        return fail(!cross ? cross.error() : !inputId ? inputId.error() : positionId.error());
    cohereFill(**cross, std::clamp<std::int64_t>(encoderLength, 0, frames), frames, kCohereMasked);

    // The fixed mask is opened one position per step; the growing mask is all zeros, served as
    // views of one buffer, one per width, made before the first step.
    std::shared_ptr<MultiArray> fixedAttention;
    std::vector<std::shared_ptr<MultiArray>> growingAttention;
    if (fixedMask) {
        auto made = cohereArray({1, 1, 1, positions}, type);
        if (!made)
            return fail(made.error());
        fixedAttention = std::move(*made);
        cohereFill(*fixedAttention, 1, positions, kCohereMasked);
    } else {
        auto zeros = cohereArray({1, 1, 1, positions}, type);
        if (!zeros)
            return fail(zeros.error());
        const std::shared_ptr<MultiArray> buffer = std::move(*zeros);
        growingAttention.reserve(static_cast<std::size_t>(budget));
        for (std::int64_t width = 1; width <= budget; ++width) {
            auto view =
                MultiArray::wrap(buffer->data(), buffer->storageByteCount(), {1, 1, 1, width}, type,
                                 {width, width, width, 1}, [buffer](void*) {});
            if (!view)
                return fail(view.error());
            growingAttention.push_back(std::move(*view));
        }
    }
    inputs.set(CohereDecoderInputs::inputId, *inputId);
    inputs.set(CohereDecoderInputs::positionId, *positionId);
    inputs.set(CohereDecoderInputs::encoderHiddenStates, encoderHidden);
    inputs.set(CohereDecoderInputs::crossAttentionMask, *cross);

    const auto prompt = CohereAsrConfig::promptTokenIds(language);
    std::vector<std::int64_t> history;
    history.reserve(static_cast<std::size_t>(positions));
    generated.reserve(static_cast<std::size_t>(positions));
    std::vector<float> logits;
    std::vector<std::uint8_t> seen;
    std::int32_t* inputIdValue = (*inputId)->dataAs<std::int32_t>();
    std::int32_t* positionValue = (*positionId)->dataAs<std::int32_t>();
    std::int64_t next = prompt[0];
    for (std::int64_t step = 0;; ++step) {
        inputIdValue[0] = static_cast<std::int32_t>(next);
        positionValue[0] = static_cast<std::int32_t>(step);
        if (fixedMask) {
            cohereFill(*fixedAttention, step, step + 1, 0.0f);
            inputs.set(CohereDecoderInputs::attentionMask, fixedAttention);
        } else {
            inputs.set(CohereDecoderInputs::attentionMask,
                       growingAttention[static_cast<std::size_t>(step)]);
        }
        auto outputs = decoder.prediction(inputs);
        if (!outputs)
            return fail(outputs.error());
        const auto scores = (*outputs)->featureValue("logits");
        if (!scores || !scores->multiArrayValue()) {
            return cohereFailure(CohereAsrError::Kind::decodingFailed,
                                 "Decoder output missing 'logits'");
        }
        cohereReadLogits(*scores->multiArrayValue(), logits);
        if (logits.empty()) {
            return cohereFailure(CohereAsrError::Kind::decodingFailed,
                                 "Decoder output 'logits' is empty");
        }
        if (repetitionPenalty != 1.0f)
            cohereApplyRepetitionPenalty(logits, history, repetitionPenalty, seen);
        cohereApplyNgramBan(logits, history, noRepeatNgramSize);
        const std::int64_t chosen = cohereArgmax(logits);
        history.push_back(next);
        if (step < kCoherePromptSteps) {
            next = prompt[static_cast<std::size_t>(step + 1)];
        } else {
            if (chosen == CohereAsrConfig::endOfTranscriptId)
                return generated;
            generated.push_back(chosen);
            next = chosen;
        }
        // Layer by layer, its key cache and then its value cache.
        for (std::size_t layer = 0; layer < 8; ++layer) {
            for (const std::size_t i : {layer, layer + 8}) {
                const auto updated = (*outputs)->featureValue(internal::kCohereCacheOutputNames[i]);
                if (!updated || !updated->multiArrayValue()) {
                    return cohereFailure(
                        CohereAsrError::Kind::decodingFailed,
                        "Missing updated cache for layer " + std::to_string(layer));
                }
                inputs.set(CohereDecoderInputs::firstCache + i, updated->multiArrayValue());
            }
        }
        if (step + 1 == budget)
            return generated;
    }
}

}  // namespace korvane::speech
