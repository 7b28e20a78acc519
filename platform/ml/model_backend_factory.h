#pragma once

// ModelBackendFactory: makes the backend that runs the program of a validated compiled model
// folder (model_backend.h). The composition root chooses it with the rest of the platform
// (platform/platform_ports.h: the CPU runtime in the program); tests put their own in front
// (platform/ml/testing/test_model_backend.h). Declared apart, with the types it names only
// declared, so that the ports' record can carry it without the ML runtime's headers.

#include <functional>
#include <memory>

#include "core/result.h"

namespace korvane::platform::ml {

class ModelBackend;
struct CompiledModelFolder;
struct ModelConfiguration;

using ModelBackendFactory = std::function<Result<std::shared_ptr<ModelBackend>>(
    const CompiledModelFolder& folder, const ModelConfiguration& configuration)>;

}  // namespace korvane::platform::ml
