#pragma once

// MilRuntimeGuard: while it lives, models load through the CPU runtime that executes their ML
// programs (behind the test programs' factory, so registered stand-ins still load), and the
// factory installed before comes back when it goes. Test code only.

#include "platform/ml/model_backend.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "platform/ml/testing/test_model_backend.h"

namespace korvane::speech::testing {

class MilRuntimeGuard {
public:
    MilRuntimeGuard() : saved_(platform::ml::modelBackendFactory()) {
        platform::ml::setModelBackendFactory(
            platform::ml::testModelBackendFactory(platform::ml::runtime::makeMilRuntimeBackend));
    }
    ~MilRuntimeGuard() { platform::ml::setModelBackendFactory(saved_); }
    MilRuntimeGuard(const MilRuntimeGuard&) = delete;
    MilRuntimeGuard& operator=(const MilRuntimeGuard&) = delete;

private:
    platform::ml::ModelBackendFactory saved_;
};

}  // namespace korvane::speech::testing
