#pragma once

// The PocketTTS attention cache, which lives outside the models: every conditioner and flow-LM
// call takes each layer's cache and position counter as inputs ("cache<i>" and "position<i>",
// or "k_cache<i>", "v_cache<i>" and "position<i>" in the separate layout) and gives replacements
// back under the output names its keys name. A cache holds 512 positions of 1024 values per
// layer. This is the cache record, made empty or from a shipped voice's snapshot, deep-copied,
// bound to model inputs and replaced from outputs, its capacity rule, and the prefill that
// writes the voice and then a chunk's text into a fresh cache: batched through cond_prefill
// (up to 256 positions a call) when the pack has it, else one position per cond_step call.
//
// A cache belongs to one caller at a time; nothing here locks. Tensors are shared objects, so a
// cache that is kept for reuse is deep-copied first.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"
#include "speech/tts/pockettts/models/pocket_tts_model_keys.h"

namespace korvane::speech::PocketTtsSynthesizer {

using Tensor = std::shared_ptr<platform::ml::MultiArray>;
using ModelInputs = platform::ml::DictionaryFeatureProvider::Features;

inline constexpr int kCacheCapacity = 512;
inline constexpr int kPrefillWindow = 256;
inline constexpr int kConditioningWidth = 1024;

struct KVCacheState {
    // [2, 1, 512, 16, 64] (keys, then values), or [1, 512, 16, 64] keys in the separate layout.
    std::vector<Tensor> caches;
    // The separate layout's value caches.
    std::optional<std::vector<Tensor>> vCaches;
    // [1] each: positions written so far.
    std::vector<Tensor> positions;
};

Result<Tensor> makeZeroedArray(std::vector<std::int64_t> shape);
Result<KVCacheState> makeEmptyKVCache(int layerCount, bool separateKV);
Result<KVCacheState> makeKVCache(const PocketTtsVoiceCacheSnapshot& snapshot, int layerCount,
                                 bool separateKV);
Result<KVCacheState> copyKVCache(const KVCacheState& state);
Result<int> currentKVPosition(const KVCacheState& state);
Result<void> checkKVCapacity(std::int64_t position, std::int64_t requested);
// [1, 1, count] holding values [offset, offset + count).
Result<Tensor> makeConditioningArray(std::span<const float> values, std::size_t offset,
                                     std::size_t count);
void addKVCacheInputs(ModelInputs& inputs, const KVCacheState& state, int layerCount);
Result<void> applyKVCacheOutputs(const platform::ml::FeatureProvider& outputs, KVCacheState& state,
                                 const PocketTtsLayerKeys& keys, std::string_view modelName);

// One cond_step call per 1024-value vector.
Result<void> conditionStep(std::span<const float> vector, KVCacheState& state,
                           const platform::ml::Model& model, const PocketTtsLayerKeys& keys);
// `count` positions of `conditioning` in calls of up to 256.
Result<void> prefillWithCondPrefill(std::span<const float> conditioning, int count,
                                    KVCacheState& state, const platform::ml::Model& model,
                                    const PocketTtsLayerKeys& keys);

struct PrefillModels {
    const platform::ml::Model& condStep;
    const PocketTtsLayerKeys& condKeys;
    const platform::ml::Model* condPrefill = nullptr;
    const PocketTtsLayerKeys* condPrefillKeys = nullptr;
    bool useCondPrefill = false;
};

// The cache for one chunk: the voice (its snapshot, or the voice-start vector and the cloned
// prompt), then the text vectors.
Result<KVCacheState> prefillKVCache(const PocketTtsVoiceData& voice,
                                    const std::vector<std::span<const float>>& textEmbeddings,
                                    const std::optional<std::vector<float>>& bosBeforeVoice,
                                    const PrefillModels& models);

// Element i of a tensor of any element type as a float.
float tensorValue(const platform::ml::MultiArray& tensor, std::int64_t index);
// The output of that name as a multi-array, or none.
Tensor outputArray(const platform::ml::FeatureProvider& outputs, std::string_view name);

}  // namespace korvane::speech::PocketTtsSynthesizer
