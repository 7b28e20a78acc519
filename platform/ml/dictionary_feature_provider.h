#pragma once

// DictionaryFeatureProvider: a feature provider over a map of names to values, the usual way to
// hand inputs to a model and the form in which model outputs come back. Multi-array values are
// shared, never copied. Immutable once made; safe to read from any thread.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ml/feature_provider.h"

namespace korvane::platform::ml {

class DictionaryFeatureProvider : public FeatureProvider {
public:
    using Features = std::map<std::string, FeatureValue, std::less<>>;

    explicit DictionaryFeatureProvider(Features features) : features_(std::move(features)) {}

    std::set<std::string> featureNames() const override;
    std::optional<FeatureValue> featureValue(std::string_view name) const override;
    const Features& features() const { return features_; }

private:
    Features features_;
};

}  // namespace korvane::platform::ml
