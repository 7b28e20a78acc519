#include "speech/asr/quorrel/quorrel_model_contract.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ml/model_description.h"
#include "speech/asr/quorrel/quorrel_error.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

struct QuorrelTensor {
    const char* name;
    ml::MultiArrayDataType type;
    std::vector<std::int64_t> shape;
};

const std::array<QuorrelTensor, 3>& quorrelInputs() {
    static const std::array<QuorrelTensor, 3> inputs{{
        {"context_ids", ml::MultiArrayDataType::Int32, {1, 224}},
        {"option_ids", ml::MultiArrayDataType::Int32, {1, 32, 96}},
        {"option_mask", ml::MultiArrayDataType::Int32, {1, 32}},
    }};
    return inputs;
}

const std::array<QuorrelTensor, 2>& quorrelOutputs() {
    static const std::array<QuorrelTensor, 2> outputs{{
        {"logits", ml::MultiArrayDataType::Float32, {1, 32}},
        {"probabilities", ml::MultiArrayDataType::Float32, {1, 32}},
    }};
    return outputs;
}

bool quorrelTensorMatches(const ml::FeatureDescription* feature, const QuorrelTensor& tensor) {
    return feature && feature->type == ml::FeatureType::multiArray &&
           feature->dataType == tensor.type && feature->shape == tensor.shape;
}

Unexpected<Error> quorrelUnexpected(const std::string& name) {
    return fail(QuorrelError::invalidModel("Unexpected shape or type for " + name).toError());
}

}  // namespace

Result<void> checkQuorrelModelContract(const ml::ModelDescription& description) {
    std::set<std::string> names;
    for (const auto& input : description.inputs)
        names.insert(input.name);
    std::set<std::string> expected;
    for (const auto& tensor : quorrelInputs())
        expected.insert(tensor.name);
    if (names != expected || names.size() != description.inputs.size())
        return fail(QuorrelError::invalidModel("Unexpected input names").toError());
    for (const auto& tensor : quorrelInputs()) {
        if (!quorrelTensorMatches(description.input(tensor.name), tensor))
            return quorrelUnexpected(tensor.name);
    }
    for (const auto& tensor : quorrelOutputs()) {
        if (!quorrelTensorMatches(description.output(tensor.name), tensor))
            return quorrelUnexpected(tensor.name);
    }
    return {};
}

}  // namespace korvane::speech
