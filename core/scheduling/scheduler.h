#pragma once

// Scheduler: the main queue with its timers. In the program it runs on Qt's event loop; in tests on
// a ManualScheduler whose virtual time moves only when the test says, so that "2 seconds later" or
// "every 0.05 s" is tested without sleeping. post() is safe from any thread; after() and every()
// belong to the scheduler's own thread.

#include <functional>

#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/observable.h"

namespace korvane {

class Scheduler : public Executor {
public:
    // Runs `task` once, `delay` from now. Destroying the returned token cancels it.
    [[nodiscard]] virtual Subscription after(Duration delay, std::function<void()> task) = 0;
    // Runs `task` every `interval`, first one interval from now, until the token is destroyed.
    [[nodiscard]] virtual Subscription every(Duration interval, std::function<void()> task) = 0;
    // The clock this scheduler's timers follow.
    virtual const Clock& clock() const = 0;
};

}  // namespace korvane
