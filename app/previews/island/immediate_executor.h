#pragma once

// ImmediateExecutor: runs posted work at once, on the caller's thread. A picture is taken without
// turning the event loop, so what a view posts while it is first laid out (the floating layer's
// cut-outs) is done before the picture is.

#include <functional>

#include "core/scheduling/executor.h"

namespace korvane::app {

class ImmediateExecutor final : public Executor {
public:
    void post(std::function<void()> task) override { task(); }
};

}  // namespace korvane::app
