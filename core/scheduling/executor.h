#pragma once

// Executor: somewhere to run work. The project's asynchronous style: work is posted to a named
// executor (a serial queue or the main queue), takes a CancellationToken, and reports its result by
// posting back to the main queue. Implementations say on which thread tasks run.

#include <functional>

namespace korvane {

class Executor {
public:
    virtual ~Executor() = default;
    // Queues `task`; tasks posted from one thread run in the order they were posted. Safe to call
    // from any thread.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace korvane
