#include "speech/asr/batch/window_features.h"

#include <algorithm>

#include "speech/asr/asr_error.h"

namespace korvane::speech::WindowFeatures {
namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::MultiArray;

std::string joinedSortedNames(const FeatureProvider& provider) {
    std::string joined;
    for (const std::string& name : provider.featureNames()) {  // std::set: already sorted
        if (!joined.empty())
            joined += ", ";
        joined += name;
    }
    return joined;
}

}  // namespace

std::shared_ptr<MultiArray> multiArrayFeature(const FeatureProvider& provider,
                                              std::string_view name) {
    const auto value = provider.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

Result<std::shared_ptr<DictionaryFeatureProvider>> makeFeatureProvider(
    const std::vector<std::pair<std::string, std::shared_ptr<MultiArray>>>& features) {
    DictionaryFeatureProvider::Features map;
    for (const auto& [name, array] : features) {
        if (!array)
            return fail(ASRError::processingFailed("Missing array for feature " + name).toError());
        map.insert_or_assign(name, FeatureValue::fromMultiArray(array));
    }
    return std::make_shared<DictionaryFeatureProvider>(std::move(map));
}

Result<std::shared_ptr<FeatureProvider>> bindEncoderInputs(
    const platform::ml::Model& encoder, const std::shared_ptr<FeatureProvider>& preprocessorOutput,
    const FeatureProvider& fallback) {
    const auto& inputs = encoder.modelDescription().inputs;
    const bool complete = std::all_of(inputs.begin(), inputs.end(), [&](const auto& input) {
        return preprocessorOutput->featureValue(input.name).has_value();
    });
    if (complete)
        return preprocessorOutput;

    DictionaryFeatureProvider::Features bound;
    for (const auto& input : inputs) {
        auto value = preprocessorOutput->featureValue(input.name);
        if (!value)
            value = fallback.featureValue(input.name);
        if (!value) {
            return fail(ASRError::processingFailed(
                            "Missing required encoder input: " + input.name +
                            ". Available inputs: " + joinedSortedNames(*preprocessorOutput) +
                            ", fallback inputs: " + joinedSortedNames(fallback))
                            .toError());
        }
        bound.insert_or_assign(input.name, *value);
    }
    return std::shared_ptr<FeatureProvider>(
        std::make_shared<DictionaryFeatureProvider>(std::move(bound)));
}

Result<std::shared_ptr<FeatureProvider>> withFullMelLength(
    const std::shared_ptr<FeatureProvider>& features,
    const std::shared_ptr<MultiArray>& lengthArray) {
    const auto mel = multiArrayFeature(*features, "mel");
    const auto melLength = multiArrayFeature(*features, "mel_length");
    if (!mel || mel->shape().size() != 3 || !melLength)
        return features;
    auto fullLength = lengthArray && lengthArray->shape() == melLength->shape() &&
                              lengthArray->dataType() == melLength->dataType()
                          ? Result<std::shared_ptr<MultiArray>>(lengthArray)
                          : MultiArray::create(melLength->shape(), melLength->dataType());
    if (!fullLength)
        return fail(fullLength.error());
    if (auto set = (*fullLength)->setValue(0, static_cast<double>(mel->shape()[2])); !set)
        return fail(set.error());

    DictionaryFeatureProvider::Features copy;
    for (const std::string& name : features->featureNames()) {
        if (auto value = features->featureValue(name))
            copy.insert_or_assign(name, *value);
    }
    copy.insert_or_assign("mel_length", FeatureValue::fromMultiArray(*fullLength));
    return std::shared_ptr<FeatureProvider>(
        std::make_shared<DictionaryFeatureProvider>(std::move(copy)));
}

}  // namespace korvane::speech::WindowFeatures
