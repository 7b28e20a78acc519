#pragma once

// MilRuntimeScope: while it lives, compiled model folders load through the model runtime that
// executes their programs (the one the program installs at start); the factory installed before
// comes back when it goes. Registered test programs keep going in front of it. Test code only.

#include "platform/ml/model_backend.h"
#include "platform/ml/runtime/mil_runtime_backend.h"

namespace korvane::speech::testing {

class MilRuntimeScope {
public:
    MilRuntimeScope() : previous_(platform::ml::modelBackendFactory()) {
        platform::ml::setModelBackendFactory(platform::ml::runtime::makeMilRuntimeBackend);
    }
    ~MilRuntimeScope() { platform::ml::setModelBackendFactory(std::move(previous_)); }
    MilRuntimeScope(const MilRuntimeScope&) = delete;
    MilRuntimeScope& operator=(const MilRuntimeScope&) = delete;

private:
    platform::ml::ModelBackendFactory previous_;
};

}  // namespace korvane::speech::testing
