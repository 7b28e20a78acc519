#pragma once

// AudioSessionQueue: runs audio operations (the starts and stops of one owner's capture) strictly
// one after another, in the order they were handed in, on the main queue. An operation may take its
// time: it calls `done` when it has finished, from any thread, and only then does the next one
// begin. There is no time limit and no cancellation: an operation that never finishes holds up
// every later one, and every operation handed in runs.

#include <deque>
#include <functional>
#include <memory>

#include "core/scheduling/executor.h"

namespace korvane {

class AudioSessionQueue {
public:
    using Done = std::function<void()>;
    using Operation = std::function<void(Done done)>;

    explicit AudioSessionQueue(Executor& mainQueue) : mainQueue_(mainQueue) {}

    // Any thread. `finished` (optional) runs on the main queue once this operation has finished.
    void enqueue(Operation operation, std::function<void()> finished = {});
    // Main queue. Whether an operation runs or waits.
    bool busy() const { return running_ || !waiting_.empty(); }

private:
    struct Entry {
        Operation operation;
        std::function<void()> finished;
    };
    void runNext();

    Executor& mainQueue_;
    std::deque<Entry> waiting_;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
