#pragma once

// QuorrelManager: the option classifier. One small model picks, for a context text, the best of
// 2 to 32 short option texts and scores them all. Texts reach the model as UTF-8 bytes (no
// tokenizer): "context_ids" int32 [1, 224], "option_ids" int32 [1, 32, 96] and "option_mask"
// int32 [1, 32] in, "logits" and "probabilities" float32 [1, 32] out. A manager exists only over
// a model that meets exactly that contract (further outputs allowed, no further inputs).
//
// A manager comes from a loaded model (create), from a model file (load: a package compiled now
// into the user's private temporary folder, or a compiled folder), or from the model hub (
// downloadAndLoad: repository Repo::quorrel under the models root, loaded with the hub's cache
// recovery). The program itself does not call the classifier; it is the speech package's offer.
//
// Threads: a manager is immutable; classify() calls on one manager run one at a time (a lock
// stands for the manager's serial executor), each blocking its caller; loading blocks too. Run
// them on a worker. Failures: QuorrelError (as Error, quorrel_error.h) for bad input, a model that
// breaks the contract and unreadable outputs; model-layer, file and hub errors unchanged.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "platform/ml/model_configuration.h"
#include "speech/asr/quorrel/quorrel_result.h"
#include "speech/hub/download_error.h"
#include "speech/hub/download_progress.h"

namespace korvane::platform::ml {
class FeatureProvider;
class Model;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech {

struct HubContext;

class QuorrelManager {
public:
    static constexpr std::int64_t contextLength = 224;
    static constexpr std::int64_t optionLength = 96;
    static constexpr std::int64_t maxOptions = 32;
    static constexpr std::int64_t minOptions = 2;

    // Checks `model` against the contract; QuorrelError::invalidModel "Unexpected input names" or
    // "Unexpected shape or type for <name>" when it fails. Nothing is predicted.
    static Result<std::shared_ptr<QuorrelManager>> create(
        std::shared_ptr<const platform::ml::Model> model);

    // `location`: a local path, or a "file://" URL, of a ".mlpackage" (made ready by
    // QuorrelPackage and compiled now; the temporary copy is removed afterwards whatever the
    // compile did) or a ".mlmodelc". Other URLs: invalidModel "A local file URL is required";
    // other extensions: invalidModel "Expected a .mlpackage or .mlmodelc URL".
    static Result<std::shared_ptr<QuorrelManager>> load(std::string_view location,
                                                        platform::ml::ComputeUnits computeUnits);

    // The model from the hub through ModelHub::loadModels (host line once per process, the cache
    // made complete and current, one deletion and fresh download after a load that fails for a
    // reason a download may mend). `modelsRoot` none: defaultModelsRootDirectory().
    static HubResult<std::shared_ptr<QuorrelManager>> downloadAndLoad(
        const std::optional<std::filesystem::path>& modelsRoot,
        platform::ml::ComputeUnits computeUnits,
        const DownloadProgressHandler& progressHandler = {}, const HubContext* context = nullptr);

    // The option that best fits `context`, with the scores of all. A cancelled token stops the
    // call before anything runs (code "cancelled"); input errors come before the model runs.
    Result<QuorrelResult> classify(std::string_view context,
                                   const std::vector<std::string>& options,
                                   const CancellationToken& cancellation = {}) const;

    // The encode step alone: emptyContext, then invalidOptionCount, then emptyOption of the first
    // empty option.
    static Result<QuorrelEncodedInput> encode(std::string_view context,
                                              const std::vector<std::string>& options);
    // An int32 array of `shape` holding `values` (as many as the shape has elements).
    static Result<std::shared_ptr<platform::ml::MultiArray>> makeInt32Array(
        std::span<const std::int32_t> values, std::vector<std::int64_t> shape);
    // One float32 [1, 32] output as 32 floats; anything else: invalidOutput
    // "<name> must be float32 [1, 32]".
    static Result<std::vector<float>> readScores(std::string_view name,
                                                 const platform::ml::FeatureProvider& outputs);
    // The checks on the model's scores and the softmax over the supplied options' logits.
    static Result<QuorrelSelection> selectOption(std::span<const float> logits,
                                                 std::span<const float> probabilities,
                                                 std::int64_t optionCount);

    const platform::ml::Model& model() const { return *model_; }

    explicit QuorrelManager(std::shared_ptr<const platform::ml::Model> model);

private:
    std::shared_ptr<const platform::ml::Model> model_;
    mutable std::mutex serial_;
};

}  // namespace korvane::speech
