#include "speech/asr/decode/reusable_joint_input_provider.h"

namespace korvane::speech {

std::set<std::string> ReusableJointInputProvider::featureNames() const {
    return {"encoder_step", "decoder_step"};
}

std::optional<platform::ml::FeatureValue> ReusableJointInputProvider::featureValue(
    std::string_view name) const {
    if (name == "encoder_step")
        return platform::ml::FeatureValue::fromMultiArray(encoderStep_);
    if (name == "decoder_step")
        return platform::ml::FeatureValue::fromMultiArray(decoderStep_);
    return std::nullopt;
}

}  // namespace korvane::speech
