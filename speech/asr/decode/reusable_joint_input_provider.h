#pragma once

// ReusableJointInputProvider: the joint network's input over two preallocated arrays,
// "encoder_step" [1, H, 1] and "decoder_step" [1, 640, 1]. The decoder writes new values into the
// arrays between calls, so one provider serves every joint call of a decode without building a new
// dictionary per step. Made only with both arrays; keeps them for its lifetime. Used by one decode
// at a time.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class ReusableJointInputProvider final : public platform::ml::FeatureProvider {
public:
    ReusableJointInputProvider(std::shared_ptr<platform::ml::MultiArray> encoderStep,
                               std::shared_ptr<platform::ml::MultiArray> decoderStep)
        : encoderStep_(std::move(encoderStep)), decoderStep_(std::move(decoderStep)) {}

    // {"encoder_step", "decoder_step"}.
    std::set<std::string> featureNames() const override;
    // The matching array for those two names, nothing for any other.
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;

    const std::shared_ptr<platform::ml::MultiArray>& encoderStep() const { return encoderStep_; }
    const std::shared_ptr<platform::ml::MultiArray>& decoderStep() const { return decoderStep_; }

private:
    std::shared_ptr<platform::ml::MultiArray> encoderStep_;
    std::shared_ptr<platform::ml::MultiArray> decoderStep_;
};

}  // namespace korvane::speech
