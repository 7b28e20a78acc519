#include "speech/tts/pockettts/models/pocket_tts_model_keys.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <system_error>

namespace korvane::speech {

namespace {

using platform::ml::FeatureDescription;
using platform::ml::FeatureType;
using KeyShape = std::vector<std::int64_t>;

std::optional<std::int64_t> keyDecimal(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Ascending by number, names without one last; ties by the names' text.
void sortKeysByNumber(std::vector<std::string>& names,
                      const std::function<std::optional<std::int64_t>(std::string_view)>& number) {
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const auto na = number(a);
        const auto nb = number(b);
        if (na && nb && *na != *nb)
            return *na < *nb;
        if (na.has_value() != nb.has_value())
            return na.has_value();
        return a < b;
    });
}

bool isKeyMultiArray(const FeatureDescription& feature) {
    return feature.type == FeatureType::multiArray;
}

}  // namespace

std::string PocketTtsLayerKeys::DiscoveryError::description() const {
    switch (kind) {
        case Kind::shapeMismatch:
            return fmt::format(
                "PocketTTS layer-key discovery on {}: expected {} cache outputs, found {}",
                modelName, expected, actual);
        case Kind::positionMismatch:
            return fmt::format(
                "PocketTTS layer-key discovery on {}: {} cache outputs but {} position outputs",
                modelName, expected, actual);
        case Kind::missingFlowLMOutputs:
            return fmt::format("PocketTTS {} missing flowlm outputs (transformer={}, eos={})",
                               modelName, hasTransformer, hasEos);
    }
    return "PocketTTS layer-key discovery failed";
}

Error PocketTtsLayerKeys::DiscoveryError::toError() const {
    switch (kind) {
        case Kind::shapeMismatch:
            return {"pockettts.keys.shape-mismatch", description()};
        case Kind::positionMismatch:
            return {"pockettts.keys.position-mismatch", description()};
        case Kind::missingFlowLMOutputs:
            return {"pockettts.keys.missing-flowlm-outputs", description()};
    }
    return {"pockettts.keys", description()};
}

PocketTtsLayerKeys PocketTtsLayerKeys::fixed(int layerCount, bool includeFlowLMOutputs) {
    PocketTtsLayerKeys keys;
    keys.vCacheKeys.emplace();
    for (int i = 0; i < layerCount; ++i) {
        keys.cacheKeys.push_back(fmt::format("new_k_cache{}", i));
        keys.vCacheKeys->push_back(fmt::format("new_v_cache{}", i));
        keys.positionKeys.push_back(fmt::format("new_position{}", i));
    }
    if (includeFlowLMOutputs) {
        keys.transformerOut = "transformer_out";
        keys.eosLogit = "is_eos";
    }
    return keys;
}

std::optional<std::int64_t> PocketTtsLayerKeys::cacheLayerIndex(std::string_view name) {
    constexpr std::string_view prefix = "new_cache_";
    if (!name.starts_with(prefix))
        return std::nullopt;
    const std::string_view rest = name.substr(prefix.size());
    const auto underscore = rest.find('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    const auto number = keyDecimal(rest.substr(0, underscore));
    if (!number)
        return std::nullopt;
    return (*number - 1) / 2;
}

std::optional<std::int64_t> PocketTtsLayerKeys::trailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    return keyDecimal(name.substr(start));
}

Result<PocketTtsLayerKeys, PocketTtsLayerKeys::DiscoveryError> PocketTtsLayerKeys::discover(
    const platform::ml::ModelDescription& description, bool requireFlowLMOutputs,
    int expectedLayers, std::string_view modelName) {
    static const KeyShape cacheShape{2, 1, 512, 16, 64};
    static const KeyShape positionShape{1};
    static const KeyShape hiddenShape{1, 1, 1024};
    static const KeyShape eosShape{1, 1, 1};
    PocketTtsLayerKeys keys;
    for (const FeatureDescription& output : description.outputs) {
        if (!isKeyMultiArray(output))
            continue;
        if (output.shape == cacheShape)
            keys.cacheKeys.push_back(output.name);
        else if (output.shape == positionShape)
            keys.positionKeys.push_back(output.name);
        else if (output.shape == hiddenShape)
            keys.transformerOut = output.name;
        else if (output.shape == eosShape)
            keys.eosLogit = output.name;
    }
    sortKeysByNumber(keys.cacheKeys, &PocketTtsLayerKeys::cacheLayerIndex);
    sortKeysByNumber(keys.positionKeys, &PocketTtsLayerKeys::trailingNumber);
    const auto caches = static_cast<std::int64_t>(keys.cacheKeys.size());
    const auto positions = static_cast<std::int64_t>(keys.positionKeys.size());
    if (caches != expectedLayers) {
        return fail(DiscoveryError{.kind = DiscoveryError::Kind::shapeMismatch,
                                   .modelName = std::string(modelName),
                                   .expected = expectedLayers,
                                   .actual = caches});
    }
    if (positions != expectedLayers) {
        return fail(DiscoveryError{.kind = DiscoveryError::Kind::positionMismatch,
                                   .modelName = std::string(modelName),
                                   .expected = expectedLayers,
                                   .actual = positions});
    }
    if (requireFlowLMOutputs) {
        if (!keys.transformerOut || !keys.eosLogit) {
            return fail(DiscoveryError{.kind = DiscoveryError::Kind::missingFlowLMOutputs,
                                       .modelName = std::string(modelName),
                                       .hasTransformer = keys.transformerOut.has_value(),
                                       .hasEos = keys.eosLogit.has_value()});
        }
    } else {
        keys.transformerOut.reset();
        keys.eosLogit.reset();
    }
    return keys;
}

std::string PocketTtsMimiKeys::DiscoveryError::description() const {
    if (kind == Kind::missingAudioOutput)
        return "PocketTTS Mimi decoder is missing a [1, 1, 1920] audio output";
    return fmt::format("PocketTTS Mimi decoder: no output of shape [{}] for state input '{}'",
                       fmt::join(shape, ", "), name);
}

Error PocketTtsMimiKeys::DiscoveryError::toError() const {
    return {kind == Kind::missingAudioOutput ? "pockettts.keys.missing-audio-output"
                                             : "pockettts.keys.unmatched-state-input",
            description()};
}

const std::vector<std::string>& PocketTtsMimiKeys::canonicalStateOrder() {
    static const std::vector<std::string> order{
        "upsample_partial", "attn0_cache",      "attn0_offset",     "attn1_cache",
        "attn1_offset",     "conv0_prev",       "conv0_first",      "convtr0_partial",
        "res0_conv0_prev",  "res0_conv0_first", "res0_conv1_prev",  "res0_conv1_first",
        "convtr1_partial",  "res1_conv0_prev",  "res1_conv0_first", "res1_conv1_prev",
        "res1_conv1_first", "convtr2_partial",  "res2_conv0_prev",  "res2_conv0_first",
        "res2_conv1_prev",  "res2_conv1_first", "conv_final_prev",  "conv_final_first",
    };
    return order;
}

Result<PocketTtsMimiKeys, PocketTtsMimiKeys::DiscoveryError> PocketTtsMimiKeys::discover(
    const platform::ml::ModelDescription& description) {
    static const KeyShape audioShape{1, 1, 1920};
    PocketTtsMimiKeys keys;
    const FeatureDescription* audio = nullptr;
    for (const FeatureDescription& output : description.outputs) {
        if (isKeyMultiArray(output) && output.shape == audioShape) {
            audio = &output;
            break;
        }
    }
    if (audio == nullptr)
        return fail(DiscoveryError{.kind = DiscoveryError::Kind::missingAudioOutput});
    keys.audioOutput = audio->name;
    for (const FeatureDescription& input : description.inputs) {
        if (input.name != "latent" && isKeyMultiArray(input))
            keys.stateShapes[input.name] = input.shape;
    }
    std::map<std::string, bool> sameNamed;
    std::map<KeyShape, std::vector<std::string>> buckets;
    for (const FeatureDescription& output : description.outputs) {
        if (&output == audio)
            continue;
        if (keys.stateShapes.contains(output.name))
            sameNamed[output.name] = true;
        else if (isKeyMultiArray(output))
            buckets[output.shape].push_back(output.name);
    }
    for (auto& [shape, names] : buckets)
        sortKeysByNumber(names, &PocketTtsLayerKeys::trailingNumber);
    for (const std::string& name : canonicalStateOrder()) {
        const auto state = keys.stateShapes.find(name);
        if (state == keys.stateShapes.end())
            continue;
        if (sameNamed.contains(name)) {
            keys.stateMapping.emplace_back(name, name);
            continue;
        }
        auto bucket = buckets.find(state->second);
        if (bucket == buckets.end() || bucket->second.empty()) {
            return fail(DiscoveryError{.kind = DiscoveryError::Kind::unmatchedStateInput,
                                       .name = name,
                                       .shape = state->second});
        }
        keys.stateMapping.emplace_back(name, bucket->second.front());
        bucket->second.erase(bucket->second.begin());
    }
    return keys;
}

}  // namespace korvane::speech
