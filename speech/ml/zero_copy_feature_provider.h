#pragma once

// ZeroCopyFeatureProvider: serves existing arrays to a model by name without copying them, and
// passes one model's output on to the next model under a new name. Immutable once made; the arrays
// inside are shared with whoever made them and must not change while a prediction reads them.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ml/dictionary_feature_provider.h"

namespace korvane::speech {

class ZeroCopyFeatureProvider final : public platform::ml::DictionaryFeatureProvider {
public:
    explicit ZeroCopyFeatureProvider(Features features)
        : DictionaryFeatureProvider(std::move(features)) {}

    // A provider holding only the source's value of `feature`, stored as `newName`; none when the
    // source has no such feature.
    static std::optional<ZeroCopyFeatureProvider> forwarding(
        std::string_view feature, const platform::ml::FeatureProvider& source,
        const std::string& newName);
};

}  // namespace korvane::speech
