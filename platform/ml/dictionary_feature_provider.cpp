#include "platform/ml/dictionary_feature_provider.h"

namespace korvane::platform::ml {

std::set<std::string> DictionaryFeatureProvider::featureNames() const {
    std::set<std::string> names;
    for (const auto& entry : features_)
        names.insert(entry.first);
    return names;
}

std::optional<FeatureValue> DictionaryFeatureProvider::featureValue(std::string_view name) const {
    const auto found = features_.find(name);
    if (found == features_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace korvane::platform::ml
