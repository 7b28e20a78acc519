#pragma once

// ModelBackend: what executes a loaded model's program. Model::load has the installed factory
// (model_backend_factory.h) make one for a validated compiled folder: in the program the CPU
// runtime (runtime/mil_runtime_backend.h); without a factory, loading fails with
// ModelErrorKind::runtimeUnavailable. A backend is immutable after it is made and its predict()
// may run on several threads at once; a state passed to it is already validated against the
// description.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/result.h"
#include "platform/ml/compiled_model_folder.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/model_backend_factory.h"
#include "platform/ml/model_configuration.h"
#include "platform/ml/model_description.h"
#include "platform/ml/model_state.h"
#include "platform/ml/prediction_options.h"

namespace korvane::platform::ml {

class ModelBackend {
public:
    virtual ~ModelBackend() = default;

    // The program's own inputs, outputs and states.
    virtual const ModelDescription& description() const = 0;
    // Runs the program once. `state` is null for a prediction without state.
    virtual Result<std::shared_ptr<FeatureProvider>> predict(const FeatureProvider& input,
                                                             ModelState* state) const = 0;
    // The same, given the caller's output backings (already checked to name declared outputs). A
    // backend that writes an output straight into its backing returns that very array, so Model
    // has nothing to copy; the default runs predict() and leaves the copying to Model. A null
    // provider means that every declared output was written into its backing and nothing else was
    // made, so a caller that keeps its backings gets no new object per prediction.
    virtual Result<std::shared_ptr<FeatureProvider>> predictInto(
        const FeatureProvider& input, ModelState* state, const PredictionOptions& options) const {
        (void)options;
        return predict(input, state);
    }
};

// Installs (or, with an empty function, removes) the factory Model::load makes backends with: the
// composition root installs the one its platform names; tests install their own. Safe from any
// thread.
void setModelBackendFactory(ModelBackendFactory factory);
ModelBackendFactory modelBackendFactory();

// The failure of loading `folder` when no model runtime is there to run it (runtimeUnavailable).
Error noModelRuntimeError(const std::filesystem::path& folder);

}  // namespace korvane::platform::ml
