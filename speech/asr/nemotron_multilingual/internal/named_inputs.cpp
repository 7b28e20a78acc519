#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"

namespace korvane::speech::internal {

namespace ml = platform::ml;

void NamedInputs::set(std::string_view name, std::shared_ptr<ml::MultiArray> array) {
    for (std::size_t i = 0; i < count_; ++i) {
        if (slots_[i].first == name) {
            slots_[i].second = std::move(array);
            return;
        }
    }
    if (count_ < kCapacity)
        slots_[count_++] = {name, std::move(array)};
}

void NamedInputs::clear() {
    for (std::size_t i = 0; i < count_; ++i)
        slots_[i].second.reset();
    count_ = 0;
}

std::set<std::string> NamedInputs::featureNames() const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < count_; ++i)
        names.emplace(slots_[i].first);
    return names;
}

std::optional<ml::FeatureValue> NamedInputs::featureValue(std::string_view name) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (slots_[i].first == name && slots_[i].second)
            return ml::FeatureValue::fromMultiArray(slots_[i].second);
    }
    return std::nullopt;
}

}  // namespace korvane::speech::internal
