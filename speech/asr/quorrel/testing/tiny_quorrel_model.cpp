#include "speech/asr/quorrel/testing/tiny_quorrel_model.h"

#include <cmath>
#include <mutex>

#include "platform/ml/multi_array.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

namespace {

struct TinyQuorrelState {
    std::mutex mutex;
    TinyQuorrelOutputs outputs;
    std::vector<TinyQuorrelInputs> calls;
};

TinyQuorrelState& tinyQuorrelState() {
    static TinyQuorrelState* state = new TinyQuorrelState;
    return *state;
}

ml::FeatureDescription tinyQuorrelTensor(const char* name, ml::MultiArrayDataType type,
                                         std::vector<std::int64_t> shape) {
    ml::FeatureDescription feature;
    feature.name = name;
    feature.type = ml::FeatureType::multiArray;
    feature.dataType = type;
    feature.shape = std::move(shape);
    return feature;
}

std::vector<std::int32_t> tinyQuorrelRead(const ml::FeatureProvider& input, const char* name) {
    std::vector<std::int32_t> values;
    const auto value = input.featureValue(name);
    if (!value || !value->multiArrayValue())
        return values;
    const auto& array = *value->multiArrayValue();
    for (std::int64_t i = 0; i < array.count(); ++i)
        values.push_back(static_cast<std::int32_t>(array.value(i).valueOr(0)));
    return values;
}

}  // namespace

ml::ModelDescription tinyQuorrelDescription() {
    ml::ModelDescription description;
    description.inputs = {
        tinyQuorrelTensor("context_ids", ml::MultiArrayDataType::Int32, {1, 224}),
        tinyQuorrelTensor("option_ids", ml::MultiArrayDataType::Int32, {1, 32, 96}),
        tinyQuorrelTensor("option_mask", ml::MultiArrayDataType::Int32, {1, 32}),
    };
    description.outputs = {
        tinyQuorrelTensor("logits", ml::MultiArrayDataType::Float32, {1, 32}),
        tinyQuorrelTensor("probabilities", ml::MultiArrayDataType::Float32, {1, 32}),
    };
    return description;
}

std::shared_ptr<ml::MultiArray> tinyQuorrelScores(const std::vector<float>& values,
                                                  std::int64_t stride) {
    auto array = ml::MultiArray::create({1, 32}, ml::MultiArrayDataType::Float32,
                                        std::vector<std::int64_t>{32 * stride, stride});
    for (std::size_t i = 0; i < values.size() && i < 32; ++i)
        (void)(*array)->setValue(static_cast<std::int64_t>(i), values[i]);
    return std::move(array).value();
}

ml::DictionaryFeatureProvider::Features tinyQuorrelRuleOutputs(const TinyQuorrelInputs& inputs) {
    std::vector<float> logits(32, -1.0f);
    std::vector<float> probabilities(32, 0.0f);
    double sum = 0;
    for (std::size_t slot = 0; slot < 32; ++slot) {
        if (inputs.optionMask.size() != 32 || inputs.optionMask[slot] == 0)
            continue;
        int matched = 0;
        while (matched < 96 && inputs.optionIds[slot * 96 + matched] != 0 &&
               inputs.optionIds[slot * 96 + matched] == inputs.contextIds[matched])
            ++matched;
        logits[slot] = static_cast<float>(matched);
        sum += std::exp(static_cast<double>(matched));
    }
    for (std::size_t slot = 0; slot < 32; ++slot) {
        if (inputs.optionMask.size() == 32 && inputs.optionMask[slot] != 0)
            probabilities[slot] = static_cast<float>(std::exp(logits[slot]) / sum);
    }
    return {{"logits", ml::FeatureValue::fromMultiArray(tinyQuorrelScores(logits))},
            {"probabilities", ml::FeatureValue::fromMultiArray(tinyQuorrelScores(probabilities))}};
}

void registerTinyQuorrelProgram(const std::string& name, ml::ModelDescription description) {
    ml::registerTestModelForTest(
        name, std::move(description),
        [](const ml::FeatureProvider& input,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            TinyQuorrelInputs seen{tinyQuorrelRead(input, "context_ids"),
                                   tinyQuorrelRead(input, "option_ids"),
                                   tinyQuorrelRead(input, "option_mask")};
            TinyQuorrelOutputs outputs;
            {
                auto& state = tinyQuorrelState();
                std::lock_guard guard(state.mutex);
                state.calls.push_back(seen);
                outputs = state.outputs;
            }
            return outputs ? outputs(seen) : tinyQuorrelRuleOutputs(seen);
        });
}

void setTinyQuorrelOutputs(TinyQuorrelOutputs outputs) {
    auto& state = tinyQuorrelState();
    std::lock_guard guard(state.mutex);
    state.outputs = std::move(outputs);
}

std::vector<TinyQuorrelInputs> tinyQuorrelCalls() {
    auto& state = tinyQuorrelState();
    std::lock_guard guard(state.mutex);
    return state.calls;
}

void clearTinyQuorrelCalls() {
    auto& state = tinyQuorrelState();
    std::lock_guard guard(state.mutex);
    state.calls.clear();
}

void writeTinyQuorrelFolder(const std::filesystem::path& folder, const std::string& program) {
    platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor(program));
}

}  // namespace korvane::speech::testing
