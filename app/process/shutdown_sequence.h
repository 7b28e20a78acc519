#pragma once

// ShutdownSequence: the program's orderly way out. Parts of the program add steps while it starts;
// begin() runs them one after another on the main queue, in the order added, then calls `finished`
// with exit code 0. Each step receives a `done` callback and calls it once when it has finished,
// from any thread, so a step may hop to another executor and back before the next one starts.
// Asking again while a shutdown is under way changes nothing. A step that never calls `done`
// holds the quit; steps are expected to bound their own waits.
//
// Main thread only, except `done`. Plain C++; the Qt side only supplies the main queue and the
// function that ends the event loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/executor.h"
#include "core/logger.h"

namespace korvane::app {

class ShutdownSequence {
public:
    using Done = std::function<void()>;
    using Step = std::function<void(Done done)>;

    ShutdownSequence(Executor& mainQueue, std::function<void(int exitCode)> finished);
    ShutdownSequence(const ShutdownSequence&) = delete;
    ShutdownSequence& operator=(const ShutdownSequence&) = delete;

    // Adds a step that runs after every step added before it. Steps added once the shutdown has
    // begun are ignored (and logged): the order is fixed when it starts.
    void addStep(std::string name, Step step);
    // Adds a step that finishes as soon as `action` returns.
    void addStep(std::string name, std::function<void()> action);

    // Starts the shutdown; `reason` is logged ("SIGTERM", "menu"). Later calls are ignored.
    void begin(std::string_view reason);
    bool begun() const { return begun_; }

private:
    struct NamedStep {
        std::string name;
        Step step;
    };
    void runStep(std::size_t index);

    Executor& mainQueue_;
    std::function<void(int)> finished_;
    std::vector<NamedStep> steps_;
    bool begun_ = false;
    // Lets `done` callbacks that arrive after this object is gone do nothing.
    std::shared_ptr<ShutdownSequence*> self_ = std::make_shared<ShutdownSequence*>(this);
    Logger log_{"app.korvane", "AppDelegate"};
};

}  // namespace korvane::app
