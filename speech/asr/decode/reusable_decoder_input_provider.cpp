#include "speech/asr/decode/reusable_decoder_input_provider.h"

#include "speech/asr/decode/tdt_model_inference.h"

namespace korvane::speech {

namespace {

constexpr std::array<const char*, 4> kNames{tdt_features::kTargets, tdt_features::kTargetLength,
                                            tdt_features::kHiddenIn, tdt_features::kCellIn};

}  // namespace

std::set<std::string> ReusableDecoderInputProvider::featureNames() const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (arrays_[i])
            names.emplace(kNames[i]);
    }
    return names;
}

std::optional<platform::ml::FeatureValue> ReusableDecoderInputProvider::featureValue(
    std::string_view name) const {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i] && arrays_[i])
            return platform::ml::FeatureValue::fromMultiArray(arrays_[i]);
    }
    return std::nullopt;
}

void ReusableDecoderInputProvider::set(std::shared_ptr<platform::ml::MultiArray> targets,
                                       std::shared_ptr<platform::ml::MultiArray> targetLength,
                                       std::shared_ptr<platform::ml::MultiArray> hiddenState,
                                       std::shared_ptr<platform::ml::MultiArray> cellState) {
    arrays_ = {std::move(targets), std::move(targetLength), std::move(hiddenState),
               std::move(cellState)};
}

bool ReusableDecoderInputProvider::serves(const platform::ml::MultiArray* targets,
                                          const platform::ml::MultiArray* targetLength,
                                          const platform::ml::MultiArray* hiddenState,
                                          const platform::ml::MultiArray* cellState) const {
    return arrays_[0].get() == targets && arrays_[1].get() == targetLength &&
           arrays_[2].get() == hiddenState && arrays_[3].get() == cellState;
}

void ReusableDecoderInputProvider::clear() {
    for (auto& array : arrays_)
        array.reset();
}

}  // namespace korvane::speech
