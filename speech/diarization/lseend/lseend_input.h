#pragma once

// LSEENDInput: the feature provider handed to the LS-EEND model for every chunk: "features" (one
// chunk of normalised log-mel frames with context), the six state tensors under their input names
// and "valid_mask" (1 for an output frame to keep). Its prediction options bind the output "probs"
// to an aligned array and every state output to the state array its input reads, so a prediction
// writes its results in place. warmupFrames tells the read-out how many leading output frames to
// drop. One per feature stream, reused for every chunk; no lock of its own (the stream guards it
// while filling it, the caller uses it afterwards on its own thread).

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/prediction_options.h"
#include "speech/diarization/lseend/lseend_state.h"

namespace korvane::speech {

class LSEENDInput final : public platform::ml::FeatureProvider {
public:
    // A fresh zero state when none is given; allocation failures pass through.
    static Result<std::unique_ptr<LSEENDInput>> make(const LSEENDMetadata& metadata,
                                                     std::optional<LSEENDState> state = std::nullopt);

    const LSEENDState& state() const { return state_; }
    // Replaces the whole state and binds the output backings to it again.
    void setState(LSEENDState state);
    void bindOutputBackings();
    // Zero-fills the six state arrays.
    void resetState() { state_.reset(); }

    platform::ml::MultiArray& melFeatures() { return *melFeatures_; }
    platform::ml::MultiArray& decoderMask() { return *decoderMask_; }
    const platform::ml::MultiArray& outputProbs() const { return *outputProbs_; }
    const platform::ml::PredictionOptions& predictionOptions() const { return options_; }
    std::int64_t warmupFrames = 0;

    // Copies both buffers in (the mask first); invalidInputSize "Input size mismatch: new=<n>
    // expected=<m>" for either of the wrong size. An absent warm-up counts the mask's zeros.
    Result<void> update(std::span<const float> features, std::span<const float> mask,
                        std::optional<std::int64_t> warmup = std::nullopt);

    std::set<std::string> featureNames() const override;
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;

private:
    LSEENDInput() = default;

    LSEENDState state_;
    std::shared_ptr<platform::ml::MultiArray> melFeatures_;
    std::shared_ptr<platform::ml::MultiArray> decoderMask_;
    std::shared_ptr<platform::ml::MultiArray> outputProbs_;
    platform::ml::PredictionOptions options_;
};

}  // namespace korvane::speech
