#pragma once

// FeatureProvider: what a model reads its inputs from and returns its outputs in: values by name.
// Implementations are immutable once made and may be read from any thread.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/ml/feature_value.h"

namespace korvane::platform::ml {

class FeatureProvider {
public:
    virtual ~FeatureProvider() = default;

    virtual std::set<std::string> featureNames() const = 0;
    // The value stored under `name`, or nothing when there is none.
    virtual std::optional<FeatureValue> featureValue(std::string_view name) const = 0;
};

}  // namespace korvane::platform::ml
