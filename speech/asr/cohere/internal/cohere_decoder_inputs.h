#pragma once

// CohereDecoderInputs: the cache-external decoder's 21 inputs in fixed slots ("input_id",
// "position_id", "encoder_hidden_states", "cross_attention_mask", "attention_mask" and the 16
// caches), set again between steps, so that a decode step hands its arrays to the decoder
// without building a dictionary. Read by one prediction at a time, on the thread that set it.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::internal {

// "k_cache_0" … "k_cache_7", then "v_cache_0" … "v_cache_7"; the outputs add "_out".
extern const std::array<std::string_view, 16> kCohereCacheNames;
extern const std::array<std::string_view, 16> kCohereCacheOutputNames;

class CohereDecoderInputs final : public platform::ml::FeatureProvider {
public:
    enum Slot : std::size_t {
        inputId,
        positionId,
        encoderHiddenStates,
        crossAttentionMask,
        attentionMask,
        // Cache i (in kCohereCacheNames' order) is at firstCache + i.
        firstCache,
    };
    static constexpr std::size_t kSlots = firstCache + 16;

    void set(std::size_t slot, std::shared_ptr<platform::ml::MultiArray> array) {
        arrays_[slot] = std::move(array);
    }
    const std::shared_ptr<platform::ml::MultiArray>& get(std::size_t slot) const {
        return arrays_[slot];
    }

    std::set<std::string> featureNames() const override;
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;

private:
    std::array<std::shared_ptr<platform::ml::MultiArray>, kSlots> arrays_;
};

}  // namespace korvane::speech::internal
