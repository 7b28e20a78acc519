#pragma once

// NamedInputs: a model's inputs as a few named arrays in fixed slots, set again before every
// prediction, so that a decode step hands its arrays to a model without building a dictionary.
// Names must outlive the provider (the manager uses string literals). Read by one prediction at a
// time, on the thread that set it.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::internal {

class NamedInputs final : public platform::ml::FeatureProvider {
public:
    static constexpr std::size_t kCapacity = 8;

    // Serves `array` under `name` (replacing an earlier array of that name).
    void set(std::string_view name, std::shared_ptr<platform::ml::MultiArray> array);
    // Serves nothing and lets go of every array.
    void clear();

    std::set<std::string> featureNames() const override;
    std::optional<platform::ml::FeatureValue> featureValue(std::string_view name) const override;

private:
    std::array<std::pair<std::string_view, std::shared_ptr<platform::ml::MultiArray>>, kCapacity>
        slots_;
    std::size_t count_ = 0;
};

}  // namespace korvane::speech::internal
