// QuorrelManager's reading of the model's scores and the choice of an option from them.

#include <cmath>

#include "platform/ml/feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/asr/quorrel/quorrel_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

Unexpected<Error> quorrelBadOutput(const char* message) {
    return fail(QuorrelError::invalidOutput(message).toError());
}

}  // namespace

Result<std::vector<float>> QuorrelManager::readScores(std::string_view name,
                                                      const ml::FeatureProvider& outputs) {
    const auto value = outputs.featureValue(name);
    const std::shared_ptr<ml::MultiArray> array =
        value && value->type() == ml::FeatureValue::Type::MultiArray ? value->multiArrayValue()
                                                                     : nullptr;
    if (!array || array->dataType() != ml::MultiArrayDataType::Float32 ||
        array->shape() != std::vector<std::int64_t>{1, maxOptions}) {
        return fail(
            QuorrelError::invalidOutput(std::string(name) + " must be float32 [1, 32]").toError());
    }
    // Read through the strides: an output may be a padded or transposed view.
    std::vector<float> scores(maxOptions);
    const float* data = array->dataAs<float>();
    const std::int64_t stride = array->strides()[1];
    for (std::int64_t i = 0; i < maxOptions; ++i)
        scores[static_cast<std::size_t>(i)] = data[i * stride];
    return scores;
}

Result<QuorrelSelection> QuorrelManager::selectOption(std::span<const float> logits,
                                                      std::span<const float> probabilities,
                                                      std::int64_t optionCount) {
    const auto slots = static_cast<std::size_t>(maxOptions);
    if (optionCount < minOptions || optionCount > maxOptions || logits.size() != slots ||
        probabilities.size() != slots)
        return quorrelBadOutput("Unexpected output size");
    for (std::size_t i = 0; i < slots; ++i) {
        if (!std::isfinite(logits[i]) || !std::isfinite(probabilities[i]))
            return quorrelBadOutput("Model outputs contain a nonfinite value");
    }
    for (const float probability : probabilities) {
        if (probability < 0.0f || probability > 1.0f)
            return quorrelBadOutput("Probabilities must be between zero and one");
    }
    const auto live = static_cast<std::size_t>(optionCount);
    for (std::size_t i = live; i < slots; ++i) {
        if (probabilities[i] != 0.0f)
            return quorrelBadOutput("Padded options received probability mass");
    }

    QuorrelSelection selection;
    selection.logits.assign(logits.begin(), logits.begin() + static_cast<std::ptrdiff_t>(live));
    selection.rawProbabilities.assign(probabilities.begin(),
                                      probabilities.begin() + static_cast<std::ptrdiff_t>(live));
    float largest = selection.logits.front();
    for (const float logit : selection.logits)
        largest = std::max(largest, logit);
    std::vector<double> exponentials(live);
    double sum = 0;
    for (std::size_t i = 0; i < live; ++i) {
        exponentials[i] = std::exp(static_cast<double>(selection.logits[i]) - largest);
        sum += exponentials[i];
    }
    selection.probabilities.resize(live);
    for (std::size_t i = 0; i < live; ++i) {
        selection.probabilities[i] = static_cast<float>(exponentials[i] / sum);
        // Only a strictly larger probability moves the choice, so ties keep the lowest index.
        if (selection.probabilities[i] >
            selection.probabilities[static_cast<std::size_t>(selection.selectedIndex)])
            selection.selectedIndex = static_cast<std::int64_t>(i);
    }
    return selection;
}

}  // namespace korvane::speech
