#pragma once

// Model: a compiled model loaded from its folder, ready to predict. Loading checks the folder's
// layout (compiled_model_folder.h), keeps the configuration (its compute units are logged; all
// work runs on the CPU) and picks the backend that executes the program: a registered test program
// when the folder names one, else the installed runtime. Without a runtime a sound folder fails
// with ModelErrorKind::runtimeUnavailable, which the model cache must not take for a damaged
// download (isDamagedModelError() is false for it).
//
// A loaded model is immutable and shared: predictions may run from several threads at once.
// Predictions that share one ModelState are serialised by that state. Inputs are checked against
// the description before the program runs; failures come back as Error values, never exceptions.

#include <filesystem>
#include <functional>
#include <memory>

#include "core/scheduling/cancellation.h"
#include "core/scheduling/executor.h"
#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/model_description.h"
#include "platform/ml/model_state.h"
#include "platform/ml/prediction_options.h"

namespace korvane::platform::ml {

class Model : public std::enable_shared_from_this<Model> {
public:
    using PredictionResult = Result<std::shared_ptr<FeatureProvider>>;
    using PredictionCallback = std::function<void(PredictionResult)>;

    static Result<std::shared_ptr<Model>> load(const std::filesystem::path& folder,
                                               const ModelConfiguration& configuration = {});

    const ModelDescription& modelDescription() const { return description_; }
    const ModelConfiguration& configuration() const { return configuration_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Runs the model once, synchronously, on the calling thread.
    PredictionResult prediction(const FeatureProvider& input,
                                const PredictionOptions& options = {}) const;
    // The same, reading and updating `state` (made by this model's makeState()).
    PredictionResult prediction(const FeatureProvider& input, ModelState& state,
                                const PredictionOptions& options = {}) const;

    // Runs the model once, synchronously, with every output written into its backing in
    // `options` (each declared output needs one, else ModelErrorKind::invalidInput). Nothing new
    // is returned: a caller that keeps its input provider and backings from call to call predicts
    // without making new objects when the backend writes its outputs in place.
    Result<void> predictInto(const FeatureProvider& input, const PredictionOptions& options) const;
    Result<void> predictInto(const FeatureProvider& input, ModelState& state,
                             const PredictionOptions& options) const;

    // Runs the prediction as a task on `worker` (a SerialQueue) and posts the result to `replyTo`
    // (the main queue). A request cancelled before it starts reports ModelErrorKind::cancelled
    // without running. The model, input and state are kept alive until the callback has run.
    void predictAsync(std::shared_ptr<const FeatureProvider> input, PredictionOptions options,
                      Executor& worker, Executor& replyTo, PredictionCallback callback,
                      CancellationToken cancellation = {},
                      std::shared_ptr<ModelState> state = nullptr) const;

    // A new state for one stream through the model, every buffer zero-filled; an empty state for
    // a stateless model.
    Result<std::shared_ptr<ModelState>> makeState() const;

    Model(std::filesystem::path folder, ModelConfiguration configuration,
          ModelDescription description, std::shared_ptr<ModelBackend> backend);

private:
    PredictionResult run(const FeatureProvider& input, ModelState* state,
                         const PredictionOptions& options) const;
    Result<void> runInto(const FeatureProvider& input, ModelState* state,
                         const PredictionOptions& options) const;
    // Checks the call and runs the backend; a null provider: every output is in its backing.
    Result<std::shared_ptr<FeatureProvider>> execute(const FeatureProvider& input,
                                                     ModelState* state,
                                                     const PredictionOptions& options) const;

    std::filesystem::path folder_;
    ModelConfiguration configuration_;
    ModelDescription description_;
    std::shared_ptr<ModelBackend> backend_;
};

}  // namespace korvane::platform::ml
