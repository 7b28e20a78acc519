#pragma once

// ModelBackend: what executes a loaded model's program. Model::load picks one for a compiled
// folder: a registered test program (platform/ml/test_model_backend.h) or the installed runtime
// (none in this build, so such folders fail with ModelErrorKind::runtimeUnavailable). A backend is
// immutable after it is made and its predict() may run on several threads at once; a state passed
// to it is already validated against the description.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/result.h"
#include "platform/ml/compiled_model_folder.h"
#include "platform/ml/feature_provider.h"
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

// Makes the backend of the real runtime for a validated folder. Installed once by the runtime's
// start-up code; without one, Model::load reports runtimeUnavailable.
using RuntimeBackendFactory = std::function<Result<std::shared_ptr<ModelBackend>>(
    const CompiledModelFolder& folder, const ModelConfiguration& configuration)>;

// Installs (or, with an empty function, removes) the runtime's factory. Safe from any thread.
void setRuntimeBackendFactory(RuntimeBackendFactory factory);
RuntimeBackendFactory runtimeBackendFactory();

}  // namespace korvane::platform::ml
