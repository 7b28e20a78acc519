#pragma once

// The CPU runtime as platform/ml's model backend: it runs the ML program of a compiled model
// folder. Loading reads model.mil, picks the function (the configuration's functionName, else
// "main", else the only function), maps weights/weight.bin and prepares the interpreter
// (interpreter.h), so a model that loads has every op it needs and its constants in place.
// The description comes from the program (program_description.h).
//
// Load errors keep platform/ml's distinction between a damaged download and a sound model this
// build cannot run: a cut-off or unreadable program text, a bad weight file or a weight reference
// leaving the folder are damagedFile; an op, element type or opset the runtime lacks, program
// text in a form the parser does not follow, an unknown function name, or a program it cannot
// execute are runtimeUnavailable, whose message names the op or the line.
// Predictions: inputs that do not fit are invalidInput, failures while running predictionFailed.
//
// A backend is immutable; predictions may run from several threads at once. Predictions that
// share one ModelState are serialised by the state's lock.

#include <memory>

#include "core/result.h"
#include "platform/ml/compiled_model_folder.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/model_configuration.h"

namespace korvane::platform::ml::runtime {

Result<std::shared_ptr<ModelBackend>> makeMilRuntimeBackend(
    const CompiledModelFolder& folder, const ModelConfiguration& configuration);

// Installs makeMilRuntimeBackend as platform/ml's runtime factory (setRuntimeBackendFactory).
// Called once at start-up by the composition root.
void installMilRuntime();

}  // namespace korvane::platform::ml::runtime
