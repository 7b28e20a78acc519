#pragma once

// describeFunction: the ModelDescription of one program function, as platform/ml shows it to
// callers. The program is authoritative for names, element types and known shapes: its
// parameters are the inputs (state parameters the states), its returned values the outputs, each
// with the type the program declares for it, so an output the folder's metadata leaves without a
// shape gets it from the program. Where the program leaves dimensions open, the default shape and
// the per-dimension ranges or enumerated shapes come from the function's FlexibleShapeInformation
// attribute, else from the folder's metadata. The folder's metadata adds what only it knows:
// optional inputs and the user metadata. Pure function.

#include "platform/ml/model_description.h"
#include "platform/ml/runtime/program.h"

namespace korvane::platform::ml::runtime {

ModelDescription describeFunction(const Function& function, const ModelDescription& folder);

}  // namespace korvane::platform::ml::runtime
