#pragma once

// SerialQueue: a named executor with one worker thread of its own. Tasks run one at a time in the
// order they were posted. Destroying the queue runs the tasks already posted, then joins the thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "core/executor.h"

namespace korvane {

class SerialQueue final : public Executor {
public:
    explicit SerialQueue(std::string name);
    ~SerialQueue() override;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void post(std::function<void()> task) override;
    // Waits until the tasks posted before this call have run, at most `limit`; false when the
    // limit passed first. Never call it from the queue's own worker.
    bool waitForQueuedTasks(std::chrono::milliseconds limit);
    const std::string& name() const { return name_; }
    // True when called from this queue's worker thread.
    bool isCurrent() const { return std::this_thread::get_id() == worker_.get_id(); }

private:
    void run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace korvane
