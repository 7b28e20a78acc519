#include "app/process/shutdown_sequence.h"

#include <atomic>

namespace korvane::app {

ShutdownSequence::ShutdownSequence(Executor& mainQueue, std::function<void(int)> finished)
    : mainQueue_(mainQueue), finished_(std::move(finished)) {}

void ShutdownSequence::addStep(std::string name, Step step) {
    if (begun_) {
        log_.warning("Shutdown step '{}' added after the shutdown began; it will not run", name);
        return;
    }
    steps_.push_back({std::move(name), std::move(step)});
}

void ShutdownSequence::addStep(std::string name, std::function<void()> action) {
    addStep(std::move(name), Step([action = std::move(action)](Done done) {
                action();
                done();
            }));
}

void ShutdownSequence::begin(std::string_view reason) {
    if (begun_) {
        log_.info("Quit requested again ({}) while shutting down; ignored", reason);
        return;
    }
    begun_ = true;
    log_.notice("Shutting down ({})", reason);
    runStep(0);
}

void ShutdownSequence::runStep(std::size_t index) {
    if (index == steps_.size()) {
        log_.notice("Shutdown complete");
        finished_(0);
        return;
    }
    // The next step always starts from the main queue, whichever thread finished this one, and
    // only once however often `done` is called.
    auto called = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<ShutdownSequence*> weak = self_;
    Done done = [queue = &mainQueue_, index, called, weak] {
        if (called->exchange(true) || weak.expired())
            return;
        queue->post([index, weak] {
            if (auto self = weak.lock())
                (*self)->runStep(index + 1);
        });
    };
    log_.debug("Shutdown step '{}'", steps_[index].name);
    steps_[index].step(std::move(done));
}

}  // namespace korvane::app
