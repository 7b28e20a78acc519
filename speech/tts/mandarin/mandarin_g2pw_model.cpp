#include "speech/tts/mandarin/mandarin_g2pw_model.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstring>
#include <limits>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech {

namespace ml = platform::ml;

std::string MandarinG2pwModel::InferenceError::description() const {
    if (kind == Kind::missingOutput)
        return "g2pW model output '" + detail + "' is missing";
    return "g2pW shape mismatch: " + detail;
}

Error MandarinG2pwModel::InferenceError::toError() const {
    return Error{kind == Kind::missingOutput ? "g2pw.missing-output" : "g2pw.shape-mismatch",
                 description()};
}

MandarinG2pwModel::MandarinG2pwModel(std::shared_ptr<ml::Model> model,
                                     MandarinBertTokenizer tokenizer,
                                     MandarinPolyphoneCatalog catalog, std::size_t maxLength)
    : model_(std::move(model)),
      tokenizer_(std::move(tokenizer)),
      catalog_(std::move(catalog)),
      maxLength_(maxLength) {}

namespace {

Result<std::shared_ptr<ml::MultiArray>> g2pwInt32Array(std::vector<std::int64_t> shape,
                                                       const std::vector<std::int32_t>& values) {
    std::int64_t product = 1;
    for (const std::int64_t dimension : shape)
        product *= dimension;
    if (product != static_cast<std::int64_t>(values.size()))
        return fail(MandarinG2pwModel::InferenceError{
            MandarinG2pwModel::InferenceError::Kind::shapeMismatch,
            fmt::format("expected {} elements for shape [{}], got {}", product,
                        fmt::join(shape, ", "), values.size())}
                        .toError());
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Int32);
    if (!array)
        return array;
    std::memcpy((*array)->dataAs<std::int32_t>(), values.data(),
                values.size() * sizeof(std::int32_t));
    return array;
}

}  // namespace

Result<std::vector<float>> MandarinG2pwModel::run(const std::vector<std::int32_t>& inputIds,
                                                  const std::vector<std::int32_t>& attentionMask,
                                                  const std::vector<std::int32_t>& tokenTypeIds,
                                                  std::int32_t targetPosition) const {
    const auto length = static_cast<std::int64_t>(inputIds.size());
    auto ids = g2pwInt32Array({1, length}, inputIds);
    if (!ids)
        return fail(ids.error());
    auto mask = g2pwInt32Array({1, length}, attentionMask);
    if (!mask)
        return fail(mask.error());
    auto types = g2pwInt32Array({1, length}, tokenTypeIds);
    if (!types)
        return fail(types.error());
    auto target = g2pwInt32Array({1}, {targetPosition});
    if (!target)
        return fail(target.error());
    auto outputs = model_->prediction(ml::DictionaryFeatureProvider(
        {{"input_ids", ml::FeatureValue::fromMultiArray(*ids)},
         {"attention_mask", ml::FeatureValue::fromMultiArray(*mask)},
         {"token_type_ids", ml::FeatureValue::fromMultiArray(*types)},
         {"target_position", ml::FeatureValue::fromMultiArray(*target)}}));
    if (!outputs)
        return fail(outputs.error());
    const auto logits = (*outputs)->featureValue("logits");
    if (!logits || !logits->multiArrayValue())
        return fail(InferenceError{InferenceError::Kind::missingOutput, "logits"}.toError());
    const ml::MultiArray& array = *logits->multiArrayValue();
    std::vector<float> scores(static_cast<std::size_t>(array.count()));
    for (std::int64_t i = 0; i < array.count(); ++i) {
        auto value = array.value(i);
        scores[static_cast<std::size_t>(i)] = value ? static_cast<float>(*value) : 0.0f;
    }
    return scores;
}

Result<std::vector<float>> MandarinG2pwModel::disambiguate(
    const std::vector<std::int32_t>& inputIds, const std::vector<std::int32_t>& attentionMask,
    const std::vector<std::int32_t>& tokenTypeIds, std::int32_t targetPosition) {
    std::lock_guard executor(executor_);
    return run(inputIds, attentionMask, tokenTypeIds, targetPosition);
}

Result<std::map<std::size_t, std::string>> MandarinG2pwModel::predict(
    const std::vector<std::string>& characters, const std::vector<std::int64_t>& positions) {
    std::map<std::size_t, std::string> chosen;
    if (positions.empty())
        return chosen;
    std::lock_guard executor(executor_);
    const auto encoded = tokenizer_.encode(characters, maxLength_);
    for (const std::int64_t position : positions) {
        if (position < 0 || position >= static_cast<std::int64_t>(characters.size()) ||
            position >= static_cast<std::int64_t>(encoded.tokenPositionForChar.size()))
            continue;
        const auto at = static_cast<std::size_t>(position);
        const auto* candidates = catalog_.candidates(characters[at]);
        if (!candidates || candidates->empty())
            continue;
        auto scores = run(encoded.inputIds, encoded.attentionMask, encoded.tokenTypeIds,
                          static_cast<std::int32_t>(encoded.tokenPositionForChar[at]));
        if (!scores)
            return fail(scores.error());
        std::size_t best = candidates->front();
        float bestScore = -std::numeric_limits<float>::infinity();
        for (const std::size_t candidate : *candidates) {
            if (candidate < scores->size() && (*scores)[candidate] > bestScore) {
                bestScore = (*scores)[candidate];
                best = candidate;
            }
        }
        if (const auto label = catalog_.label(best))
            chosen[at] = *label;
    }
    return chosen;
}

}  // namespace korvane::speech
