#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "speech/app_logger.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

using platform::ml::FeatureValue;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::int64_t kPositionValues = 16 * 64;

const AppLogger& cacheLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

Unexpected<Error> cacheFailure(std::string message) {
    return fail(PocketTtsError::processingFailed(std::move(message)).toError());
}

std::vector<std::int64_t> cacheShape(bool separateKV) {
    if (separateKV)
        return {1, kCacheCapacity, 16, 64};
    return {2, 1, kCacheCapacity, 16, 64};
}

Result<Tensor> positionTensor(float value) {
    auto tensor = makeZeroedArray({1});
    if (!tensor)
        return tensor;
    (*tensor)->dataAs<float>()[0] = value;
    return tensor;
}

Result<Tensor> copyTensor(const Tensor& source) {
    auto copy = MultiArray::create(source->shape(), source->dataType(), std::nullopt,
                                   platform::ml::InitialContents::Uninitialized);
    if (!copy)
        return copy;
    if (source->isDense()) {
        std::memcpy((*copy)->data(), source->data(),
                    static_cast<std::size_t>(source->count()) * source->elementSize());
        return copy;
    }
    for (std::int64_t i = 0; i < source->count(); ++i) {
        auto value = source->value(i);
        if (!value || !(*copy)->setValue(i, *value))
            return cacheFailure("PocketTTS KV cache tensor could not be copied");
    }
    return copy;
}

void cacheInputName(ModelInputs& inputs, std::string name, const Tensor& tensor) {
    inputs.insert_or_assign(std::move(name), FeatureValue::fromMultiArray(tensor));
}

}  // namespace

float tensorValue(const MultiArray& tensor, std::int64_t index) {
    return static_cast<float>(
        tensor.value(index).valueOr(std::numeric_limits<double>::quiet_NaN()));
}

Tensor outputArray(const platform::ml::FeatureProvider& outputs, std::string_view name) {
    const auto value = outputs.featureValue(name);
    if (!value || value->type() != FeatureValue::Type::MultiArray)
        return nullptr;
    return value->multiArrayValue();
}

Result<Tensor> makeZeroedArray(std::vector<std::int64_t> shape) {
    return MultiArray::create(std::move(shape), MultiArrayDataType::Float32);
}

Result<KVCacheState> makeEmptyKVCache(int layerCount, bool separateKV) {
    KVCacheState state;
    if (separateKV)
        state.vCaches.emplace();
    for (int layer = 0; layer < layerCount; ++layer) {
        auto cache = makeZeroedArray(cacheShape(separateKV));
        auto position = positionTensor(0.0f);
        if (!cache || !position)
            return fail(!cache ? cache.error() : position.error());
        state.caches.push_back(std::move(cache).value());
        state.positions.push_back(std::move(position).value());
        if (separateKV) {
            auto values = makeZeroedArray(cacheShape(true));
            if (!values)
                return fail(values.error());
            state.vCaches->push_back(std::move(values).value());
        }
    }
    return state;
}

Result<KVCacheState> makeKVCache(const PocketTtsVoiceCacheSnapshot& snapshot, int layerCount,
                                 bool separateKV) {
    const auto snapshotLayers = static_cast<int>(snapshot.layers.size());
    if (snapshotLayers != layerCount) {
        return cacheFailure(fmt::format("voice snapshot layer count {} != model layer count {}",
                                        snapshotLayers, layerCount));
    }
    const std::int64_t length = snapshot.cacheSeqLen;
    if (length > kCacheCapacity || length < 0) {
        return cacheFailure(fmt::format("voice snapshot seqLen {} exceeds model capacity {}",
                                        length, kCacheCapacity));
    }
    auto state = makeEmptyKVCache(layerCount, separateKV);
    if (!state)
        return state;
    const std::int64_t plane = length * kPositionValues;
    for (int layer = 0; layer < layerCount; ++layer) {
        const auto& source = snapshot.layers[static_cast<std::size_t>(layer)];
        const auto count = static_cast<std::int64_t>(source.cache.size());
        if (count != 2 * plane) {
            return cacheFailure(fmt::format("voice snapshot layer {} has {} floats, expected {}",
                                            layer, count, 2 * plane));
        }
        const auto bytes = static_cast<std::size_t>(plane) * sizeof(float);
        float* keys = state->caches[static_cast<std::size_t>(layer)]->dataAs<float>();
        float* values = separateKV
                            ? (*state->vCaches)[static_cast<std::size_t>(layer)]->dataAs<float>()
                            : keys + kCacheCapacity * kPositionValues;
        std::memcpy(keys, source.cache.data(), bytes);
        std::memcpy(values, source.cache.data() + plane, bytes);
        state->positions[static_cast<std::size_t>(layer)]->dataAs<float>()[0] =
            static_cast<float>(source.offset);
    }
    return state;
}

Result<KVCacheState> copyKVCache(const KVCacheState& state) {
    KVCacheState copy;
    const auto copyAll = [](const std::vector<Tensor>& from,
                            std::vector<Tensor>& to) -> Result<void> {
        for (const Tensor& tensor : from) {
            auto copied = copyTensor(tensor);
            if (!copied)
                return fail(copied.error());
            to.push_back(std::move(copied).value());
        }
        return {};
    };
    if (auto done = copyAll(state.caches, copy.caches); !done)
        return fail(done.error());
    if (state.vCaches) {
        copy.vCaches.emplace();
        if (auto done = copyAll(*state.vCaches, *copy.vCaches); !done)
            return fail(done.error());
    }
    if (auto done = copyAll(state.positions, copy.positions); !done)
        return fail(done.error());
    return copy;
}

Result<int> currentKVPosition(const KVCacheState& state) {
    if (state.positions.empty())
        return cacheFailure("PocketTTS KV cache state has no position counters");
    std::optional<std::int64_t> first;
    for (const Tensor& tensor : state.positions) {
        const float raw = tensorValue(*tensor, 0);
        // A counter outside the cache's range cannot come from the models; it is refused rather
        // than turned into an index.
        if (!std::isfinite(raw) || raw < -1e9f || raw > 1e9f)
            return cacheFailure("PocketTTS KV cache position is not a usable number");
        const auto value = static_cast<std::int64_t>(raw);
        if (!first)
            first = value;
        else if (*first != value)
            return cacheFailure("PocketTTS KV cache layer positions are inconsistent");
    }
    return static_cast<int>(*first);
}

Result<void> checkKVCapacity(std::int64_t position, std::int64_t requested) {
    if (position < 0 || position > kCacheCapacity || requested < 0 ||
        kCacheCapacity - position < requested) {
        return cacheFailure(fmt::format(
            "PocketTTS KV cache capacity exceeded: position {}, requested {} additional "
            "position(s), capacity {}",
            position, requested, kCacheCapacity));
    }
    return {};
}

Result<Tensor> makeConditioningArray(std::span<const float> values, std::size_t offset,
                                     std::size_t count) {
    if (offset > values.size() || values.size() - offset < count)
        return cacheFailure("PocketTTS conditioning vector is shorter than 1024 values");
    auto tensor = makeZeroedArray({1, 1, static_cast<std::int64_t>(count)});
    if (!tensor)
        return tensor;
    std::memcpy((*tensor)->data(), values.data() + offset, count * sizeof(float));
    return tensor;
}

void addKVCacheInputs(ModelInputs& inputs, const KVCacheState& state, int layerCount) {
    for (int i = 0; i < layerCount; ++i) {
        const auto layer = static_cast<std::size_t>(i);
        if (state.vCaches) {
            cacheInputName(inputs, fmt::format("k_cache{}", i), state.caches[layer]);
            cacheInputName(inputs, fmt::format("v_cache{}", i), (*state.vCaches)[layer]);
        } else {
            cacheInputName(inputs, fmt::format("cache{}", i), state.caches[layer]);
        }
        cacheInputName(inputs, fmt::format("position{}", i), state.positions[layer]);
    }
}

Result<void> applyKVCacheOutputs(const platform::ml::FeatureProvider& outputs, KVCacheState& state,
                                 const PocketTtsLayerKeys& keys, std::string_view modelName) {
    for (std::size_t j = 0; j < keys.cacheKeys.size(); ++j) {
        Tensor cache = outputArray(outputs, keys.cacheKeys[j]);
        if (!cache)
            return cacheFailure(
                fmt::format("Missing {} cache output: {}", modelName, keys.cacheKeys[j]));
        Tensor position =
            j < keys.positionKeys.size() ? outputArray(outputs, keys.positionKeys[j]) : nullptr;
        if (!position)
            return cacheFailure(
                fmt::format("Missing {} position output: {}", modelName,
                            j < keys.positionKeys.size() ? keys.positionKeys[j] : std::string()));
        Tensor values;
        if (keys.vCacheKeys) {
            values =
                j < keys.vCacheKeys->size() ? outputArray(outputs, (*keys.vCacheKeys)[j]) : nullptr;
            if (!values)
                return cacheFailure(fmt::format(
                    "Missing {} value cache output: {}", modelName,
                    j < keys.vCacheKeys->size() ? (*keys.vCacheKeys)[j] : std::string()));
        }
        if (j >= state.caches.size() || j >= state.positions.size())
            return cacheFailure(fmt::format("Missing {} cache layer {}", modelName, j));
        state.caches[j] = std::move(cache);
        state.positions[j] = std::move(position);
        if (values && state.vCaches && j < state.vCaches->size())
            (*state.vCaches)[j] = std::move(values);
    }
    return {};
}

Result<void> conditionStep(std::span<const float> vector, KVCacheState& state,
                           const platform::ml::Model& model, const PocketTtsLayerKeys& keys) {
    auto position = currentKVPosition(state);
    if (!position)
        return fail(position.error());
    if (auto room = checkKVCapacity(*position, 1); !room)
        return room;
    auto conditioning = makeConditioningArray(vector, 0, kConditioningWidth);
    if (!conditioning)
        return fail(conditioning.error());
    ModelInputs inputs;
    inputs.emplace("conditioning", FeatureValue::fromMultiArray(*conditioning));
    addKVCacheInputs(inputs, state, static_cast<int>(keys.cacheKeys.size()));
    auto outputs = model.prediction(platform::ml::DictionaryFeatureProvider(std::move(inputs)));
    if (!outputs)
        return fail(outputs.error());
    return applyKVCacheOutputs(**outputs, state, keys, "cond_step");
}

Result<void> prefillWithCondPrefill(std::span<const float> conditioning, int count,
                                    KVCacheState& state, const platform::ml::Model& model,
                                    const PocketTtsLayerKeys& keys) {
    if (count <= 0)
        return {};
    if (static_cast<std::size_t>(count) * kConditioningWidth > conditioning.size())
        return cacheFailure("PocketTTS conditioning holds fewer values than its positions");
    auto position = currentKVPosition(state);
    if (!position)
        return fail(position.error());
    if (auto room = checkKVCapacity(*position, count); !room)
        return room;
    for (int written = 0; written < count; written += kPrefillWindow) {
        const int valid = std::min(kPrefillWindow, count - written);
        auto window = makeZeroedArray({1, kPrefillWindow, kConditioningWidth});
        auto validLength = makeZeroedArray({1});
        if (!window || !validLength)
            return fail(!window ? window.error() : validLength.error());
        std::memcpy((*window)->data(),
                    conditioning.data() + static_cast<std::size_t>(written) * kConditioningWidth,
                    static_cast<std::size_t>(valid) * kConditioningWidth * sizeof(float));
        (*validLength)->dataAs<float>()[0] = static_cast<float>(valid);
        ModelInputs inputs;
        inputs.emplace("conditioning", FeatureValue::fromMultiArray(*window));
        inputs.emplace("valid_len", FeatureValue::fromMultiArray(*validLength));
        addKVCacheInputs(inputs, state, static_cast<int>(keys.cacheKeys.size()));
        auto outputs = model.prediction(platform::ml::DictionaryFeatureProvider(std::move(inputs)));
        if (!outputs)
            return fail(outputs.error());
        if (auto applied = applyKVCacheOutputs(**outputs, state, keys, "cond_prefill"); !applied)
            return applied;
    }
    return {};
}

Result<KVCacheState> prefillKVCache(const PocketTtsVoiceData& voice,
                                    const std::vector<std::span<const float>>& textEmbeddings,
                                    const std::optional<std::vector<float>>& bosBeforeVoice,
                                    const PrefillModels& models) {
    const int layers = static_cast<int>(models.condKeys.cacheKeys.size());
    const bool separate = models.condKeys.vCacheKeys.has_value();
    const bool batched =
        models.useCondPrefill && models.condPrefill != nullptr && models.condPrefillKeys != nullptr;
    auto state = voice.cacheSnapshot ? makeKVCache(*voice.cacheSnapshot, layers, separate)
                                     : makeEmptyKVCache(layers, separate);
    if (!state)
        return state;
    if (!voice.cacheSnapshot && voice.promptLength >= 1) {
        if (!bosBeforeVoice) {
            return cacheFailure(
                "PocketTTS v1 cloned-voice prefill requires bos_before_voice constant. "
                "Re-download the language pack to get constants_bin/bos_before_voice.bin (added "
                "in the Tamberlune #592 fix).");
        }
        if (bosBeforeVoice->size() != kConditioningWidth) {
            return cacheFailure(fmt::format("bos_before_voice has {} floats, expected {}",
                                            bosBeforeVoice->size(), kConditioningWidth));
        }
        const auto promptValues = static_cast<std::size_t>(voice.promptLength) * kConditioningWidth;
        if (voice.audioPrompt.size() < promptValues)
            return cacheFailure("PocketTTS voice prompt holds fewer frames than it names");
        if (batched) {
            std::vector<float> flat(*bosBeforeVoice);
            flat.insert(flat.end(), voice.audioPrompt.begin(),
                        voice.audioPrompt.begin() + static_cast<std::ptrdiff_t>(promptValues));
            if (auto done =
                    prefillWithCondPrefill(flat, static_cast<int>(voice.promptLength) + 1, *state,
                                           *models.condPrefill, *models.condPrefillKeys);
                !done)
                return fail(done.error());
        } else {
            if (auto done =
                    conditionStep(*bosBeforeVoice, *state, models.condStep, models.condKeys);
                !done)
                return fail(done.error());
            for (std::int64_t frame = 0; frame < voice.promptLength; ++frame) {
                const std::span<const float> vector(
                    voice.audioPrompt.data() + frame * kConditioningWidth, kConditioningWidth);
                if (auto done = conditionStep(vector, *state, models.condStep, models.condKeys);
                    !done)
                    return fail(done.error());
            }
        }
    }
    if (batched && !textEmbeddings.empty()) {
        std::vector<float> flat;
        flat.reserve(textEmbeddings.size() * kConditioningWidth);
        for (const auto& vector : textEmbeddings)
            flat.insert(flat.end(), vector.begin(), vector.end());
        if (auto done =
                prefillWithCondPrefill(flat, static_cast<int>(textEmbeddings.size()), *state,
                                       *models.condPrefill, *models.condPrefillKeys);
            !done)
            return fail(done.error());
    } else {
        for (const auto& vector : textEmbeddings) {
            if (auto done = conditionStep(vector, *state, models.condStep, models.condKeys); !done)
                return fail(done.error());
        }
    }
    auto position = currentKVPosition(*state);
    if (!position)
        return fail(position.error());
    cacheLogger().info("KV cache prefilled to position {}", *position);
    return state;
}

}  // namespace korvane::speech::PocketTtsSynthesizer
