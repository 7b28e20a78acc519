#include "speech/asr/cohere/internal/cohere_decoder_inputs.h"

namespace korvane::speech::internal {

const std::array<std::string_view, 16> kCohereCacheNames{
    "k_cache_0", "k_cache_1", "k_cache_2", "k_cache_3", "k_cache_4", "k_cache_5",
    "k_cache_6", "k_cache_7", "v_cache_0", "v_cache_1", "v_cache_2", "v_cache_3",
    "v_cache_4", "v_cache_5", "v_cache_6", "v_cache_7"};

const std::array<std::string_view, 16> kCohereCacheOutputNames{
    "k_cache_0_out", "k_cache_1_out", "k_cache_2_out", "k_cache_3_out",
    "k_cache_4_out", "k_cache_5_out", "k_cache_6_out", "k_cache_7_out",
    "v_cache_0_out", "v_cache_1_out", "v_cache_2_out", "v_cache_3_out",
    "v_cache_4_out", "v_cache_5_out", "v_cache_6_out", "v_cache_7_out"};

namespace {

constexpr std::array<std::string_view, CohereDecoderInputs::firstCache> kCohereFixedNames{
    "input_id", "position_id", "encoder_hidden_states", "cross_attention_mask", "attention_mask"};

std::string_view cohereSlotName(std::size_t slot) {
    return slot < CohereDecoderInputs::firstCache
               ? kCohereFixedNames[slot]
               : kCohereCacheNames[slot - CohereDecoderInputs::firstCache];
}

}  // namespace

std::set<std::string> CohereDecoderInputs::featureNames() const {
    std::set<std::string> names;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (arrays_[slot])
            names.emplace(cohereSlotName(slot));
    }
    return names;
}

std::optional<platform::ml::FeatureValue> CohereDecoderInputs::featureValue(
    std::string_view name) const {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (arrays_[slot] && cohereSlotName(slot) == name)
            return platform::ml::FeatureValue::fromMultiArray(arrays_[slot]);
    }
    return std::nullopt;
}

}  // namespace korvane::speech::internal
