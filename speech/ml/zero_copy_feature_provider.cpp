#include "speech/ml/zero_copy_feature_provider.h"

namespace korvane::speech {

std::optional<ZeroCopyFeatureProvider> ZeroCopyFeatureProvider::forwarding(
    std::string_view feature, const platform::ml::FeatureProvider& source,
    const std::string& newName) {
    auto value = source.featureValue(feature);
    if (!value)
        return std::nullopt;
    return ZeroCopyFeatureProvider(Features{{newName, std::move(*value)}});
}

}  // namespace korvane::speech
