#pragma once

// ReusableDecoderInputProvider: the prediction network's input over four arrays, "targets",
// "target_length", "h_in" and "c_in". A decode sets them once (the decoder then writes new values
// into them between calls) and clears them when it ends, so one provider serves every decode of a
// decoder without building a dictionary per decode. Used by one decode at a time.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class ReusableDecoderInputProvider final : public platform::ml::FeatureProvider {
public:
    // The four names above; an input not set is not served.
    std::set<std::string> featureNames() const override;
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;

    void set(std::shared_ptr<platform::ml::MultiArray> targets,
             std::shared_ptr<platform::ml::MultiArray> targetLength,
             std::shared_ptr<platform::ml::MultiArray> hiddenState,
             std::shared_ptr<platform::ml::MultiArray> cellState);
    // True when it serves exactly these arrays.
    bool serves(const platform::ml::MultiArray* targets,
                const platform::ml::MultiArray* targetLength,
                const platform::ml::MultiArray* hiddenState,
                const platform::ml::MultiArray* cellState) const;
    // Lets go of the arrays.
    void clear();

private:
    std::array<std::shared_ptr<platform::ml::MultiArray>, 4> arrays_;
};

}  // namespace korvane::speech
