#pragma once

// The output names under which the PocketTTS models hand back their streaming state. The
// conditioner and flow-LM models of the GPU placement name their outputs freely, so their keys
// are found at load time from the model's description by shape: [2, 1, 512, 16, 64] is one
// layer's combined cache, [1] its position counter, [1, 1, 1024] the flow-LM hidden state and
// [1, 1, 1] its end-of-speech logit; caches are ordered by the layer number in "new_cache_<N>_"
// names, counters by their trailing number. The Neural-Engine models use one fixed key set with
// separate key and value caches. The Mimi decoder's 24 state inputs are paired with the outputs
// that carry their next values, by name or else by shape. Only descriptions are read; no
// prediction runs. Plain values; any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/model_description.h"

namespace korvane::speech {

struct PocketTtsLayerKeys {
    std::vector<std::string> cacheKeys;
    // Present only in the fixed key set (separate value caches).
    std::optional<std::vector<std::string>> vCacheKeys;
    std::vector<std::string> positionKeys;
    std::optional<std::string> transformerOut;
    std::optional<std::string> eosLogit;

    struct DiscoveryError {
        enum class Kind { shapeMismatch, positionMismatch, missingFlowLMOutputs };
        Kind kind = Kind::shapeMismatch;
        std::string modelName;
        std::int64_t expected = 0;  // expectedLayers, or the cache count
        std::int64_t actual = 0;    // the cache count, or the position count
        bool hasTransformer = false;
        bool hasEos = false;

        std::string description() const;
        // "pockettts.keys.<kind>" with the description.
        Error toError() const;
    };

    // The fixed names new_k_cache<i>, new_v_cache<i>, new_position<i>, with "transformer_out" and
    // "is_eos" when `includeFlowLMOutputs`.
    static PocketTtsLayerKeys fixed(int layerCount, bool includeFlowLMOutputs);
    static Result<PocketTtsLayerKeys, DiscoveryError> discover(
        const platform::ml::ModelDescription& description, bool requireFlowLMOutputs,
        int expectedLayers, std::string_view modelName);

    // (N - 1) / 2 of a name beginning "new_cache_<N>_", else none.
    static std::optional<std::int64_t> cacheLayerIndex(std::string_view name);
    // The value of the name's trailing digits, else none.
    static std::optional<std::int64_t> trailingNumber(std::string_view name);

    bool operator==(const PocketTtsLayerKeys&) const = default;
};

struct PocketTtsMimiKeys {
    std::string audioOutput;
    // (state input, output carrying its next value), in the decoder's canonical state order.
    std::vector<std::pair<std::string, std::string>> stateMapping;
    // Every multi-array input except "latent", with its shape.
    std::map<std::string, std::vector<std::int64_t>> stateShapes;

    struct DiscoveryError {
        enum class Kind { unmatchedStateInput, missingAudioOutput };
        Kind kind = Kind::missingAudioOutput;
        std::string name;
        std::vector<std::int64_t> shape;

        std::string description() const;
        Error toError() const;
    };

    static Result<PocketTtsMimiKeys, DiscoveryError> discover(
        const platform::ml::ModelDescription& description);
    // The 24 state inputs in their canonical order.
    static const std::vector<std::string>& canonicalStateOrder();

    bool operator==(const PocketTtsMimiKeys&) const = default;
};

}  // namespace korvane::speech
