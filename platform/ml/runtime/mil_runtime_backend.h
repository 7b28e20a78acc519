#pragma once

// The CPU runtime as platform/ml's model backend: it runs the ML program of a compiled model
// folder. Loading reads model.mil, or for a folder compiled from a model package the package's
// protobuf model.mlmodel (ml_model_reader.h) into the same in-memory program, picks the function
// (the configuration's functionName, else the default function the package's description or the
// folder's metadata.json names, else "main", else the only function), maps weights/weight.bin and
// prepares the interpreter (interpreter.h), so a model that loads has every op it needs and its
// constants in place. Both forms of one program give
// identical outputs. The description comes from the program (program_description.h), completed
// by metadata.json or, for a package, by the protobuf's description.
//
// Load errors keep platform/ml's distinction between a damaged download and a sound model this
// build cannot run: a cut-off or unreadable program text, protobuf bytes that are no readable
// model, a bad weight file or a weight reference leaving the folder are damagedFile; an op,
// element type or opset the runtime lacks, a program (text or protobuf) in a form the readers do
// not follow, another kind of model than an ML program, an unknown function name, or a program
// it cannot execute are runtimeUnavailable, whose message names the op or the line.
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

}  // namespace korvane::platform::ml::runtime
