#pragma once

// ZeroCopyDiarizerFeatureProvider: hands existing arrays to a diarization model as its inputs, by
// name, without copying them; also batches waveform/mask pairs and passes one model's output on as
// the next model's input. Immutable once made. The arrays are shared with whoever made them and
// must not change while a model reads them.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ml/feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

class ZeroCopyDiarizerFeatureProvider final : public platform::ml::FeatureProvider {
public:
    using Features = std::map<std::string, platform::ml::FeatureValue, std::less<>>;

    explicit ZeroCopyDiarizerFeatureProvider(Features features);

    std::set<std::string> featureNames() const override;
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;
    const Features& features() const { return features_; }

    // One provider per (waveform, mask) pair, in order, up to the shorter list; features
    // "waveform" and "mask".
    static std::vector<ZeroCopyDiarizerFeatureProvider> makeBatch(
        const std::vector<std::shared_ptr<platform::ml::MultiArray>>& waveforms,
        const std::vector<std::shared_ptr<platform::ml::MultiArray>>& masks);

    // `features` with the output's value under `outputName` stored as `inputName` (replacing one of
    // that name), or nothing when the output has no such value.
    static std::optional<ZeroCopyDiarizerFeatureProvider> chain(
        const platform::ml::FeatureProvider& output, std::string_view outputName,
        const std::string& inputName, Features features);

private:
    Features features_;
};

}  // namespace korvane::speech
