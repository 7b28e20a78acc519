#pragma once

// A scripted stand-in for the option classifier's model, for tests. Nothing here claims a real
// model ran: the program is a registered test program (platform/ml/testing/test_model_backend.h)
// with the classifier's exact tensor names, types and shapes, whose scores follow a rule simple
// enough for exact expectations:
// - logit of slot i = the number of leading positions j at which option i's id equals the
//   context's id (how much of the option the context starts with); padded slots get -1;
// - probabilities = the softmax of the supplied slots' logits, exactly 0 for padded slots.
// A test may replace the outputs (setTinyQuorrelOutputs) to give the classifier broken, float16
// or strided arrays. Every call's inputs are kept for the test to read. The registry is
// process-wide; test code only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model_description.h"

namespace korvane::speech::testing {

inline constexpr const char* kTinyQuorrelProgram = "tiny_quorrel";

// The inputs of one call, as the model saw them.
struct TinyQuorrelInputs {
    std::vector<std::int32_t> contextIds;
    std::vector<std::int32_t> optionIds;
    std::vector<std::int32_t> optionMask;
};

// The description of a model that meets the classifier's contract.
platform::ml::ModelDescription tinyQuorrelDescription();

// Registers the scripted program under `name` with `description` (default: the contract's).
void registerTinyQuorrelProgram(
    const std::string& name = kTinyQuorrelProgram,
    platform::ml::ModelDescription description = tinyQuorrelDescription());

// The rule's outputs for `inputs`: "logits" and "probabilities", float32 [1, 32].
platform::ml::DictionaryFeatureProvider::Features tinyQuorrelRuleOutputs(
    const TinyQuorrelInputs& inputs);

// Replaces the outputs of every later call (empty function: the rule again).
using TinyQuorrelOutputs =
    std::function<platform::ml::DictionaryFeatureProvider::Features(const TinyQuorrelInputs&)>;
void setTinyQuorrelOutputs(TinyQuorrelOutputs outputs);

// The inputs of every call since the last clear.
std::vector<TinyQuorrelInputs> tinyQuorrelCalls();
void clearTinyQuorrelCalls();

// A float32 [1, 32] array holding `values` (padded with zeros), dense or with every element
// `stride` elements apart.
std::shared_ptr<platform::ml::MultiArray> tinyQuorrelScores(const std::vector<float>& values,
                                                            std::int64_t stride = 1);

// A compiled folder ("<name>.mlmodelc") that names `program`.
void writeTinyQuorrelFolder(const std::filesystem::path& folder,
                            const std::string& program = kTinyQuorrelProgram);

}  // namespace korvane::speech::testing
