#include "speech/diarization/zero_copy_diarizer_feature_provider.h"

#include <algorithm>

namespace korvane::speech {

using platform::ml::FeatureValue;

ZeroCopyDiarizerFeatureProvider::ZeroCopyDiarizerFeatureProvider(Features features)
    : features_(std::move(features)) {}

std::set<std::string> ZeroCopyDiarizerFeatureProvider::featureNames() const {
    std::set<std::string> names;
    for (const auto& [name, value] : features_)
        names.insert(name);
    return names;
}

std::optional<FeatureValue> ZeroCopyDiarizerFeatureProvider::featureValue(
    std::string_view name) const {
    const auto found = features_.find(name);
    if (found == features_.end())
        return std::nullopt;
    return found->second;
}

std::vector<ZeroCopyDiarizerFeatureProvider> ZeroCopyDiarizerFeatureProvider::makeBatch(
    const std::vector<std::shared_ptr<platform::ml::MultiArray>>& waveforms,
    const std::vector<std::shared_ptr<platform::ml::MultiArray>>& masks) {
    const std::size_t count = std::min(waveforms.size(), masks.size());
    std::vector<ZeroCopyDiarizerFeatureProvider> providers;
    providers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        providers.emplace_back(Features{{"waveform", FeatureValue::fromMultiArray(waveforms[i])},
                                        {"mask", FeatureValue::fromMultiArray(masks[i])}});
    }
    return providers;
}

std::optional<ZeroCopyDiarizerFeatureProvider> ZeroCopyDiarizerFeatureProvider::chain(
    const platform::ml::FeatureProvider& output, std::string_view outputName,
    const std::string& inputName, Features features) {
    auto value = output.featureValue(outputName);
    if (!value)
        return std::nullopt;
    features.insert_or_assign(inputName, std::move(*value));
    return ZeroCopyDiarizerFeatureProvider(std::move(features));
}

}  // namespace korvane::speech
