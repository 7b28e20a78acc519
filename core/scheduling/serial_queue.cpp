#include "core/scheduling/serial_queue.h"

#include <atomic>
#include <memory>

#include "core/scheduling/thread_name.h"

namespace korvane {
namespace {

// The queue whose worker runs on this thread; null elsewhere.
thread_local const SerialQueue* currentQueue = nullptr;

// Set once the process has begun to end: idle workers then wait until it has.
std::atomic<bool> workersKeptUntilExit{false};

}  // namespace

SerialQueue::SerialQueue(std::string name, std::chrono::milliseconds idleExit)
    : name_(std::move(name)), idleExit_(idleExit) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void SerialQueue::post(std::function<void()> task) {
    {
        std::lock_guard guard(mutex_);
        tasks_.push_back(std::move(task));
        startWorkerLocked();
    }
    wake_.notify_one();
}

bool SerialQueue::isCurrent() const {
    return currentQueue == this;
}

bool SerialQueue::hasWorkerForTest() {
    std::lock_guard guard(mutex_);
    return workerRunning_;
}

void SerialQueue::startWorkerLocked() {
    if (workerRunning_)
        return;
    // A worker that ended has left the lock for good: joining it here cannot wait on this thread.
    if (worker_.joinable())
        worker_.join();
    workerRunning_ = true;
    worker_ = std::thread([this] { run(); });
    nameThread(worker_, name_);
}

void SerialQueue::keepWorkersUntilExit() {
    workersKeptUntilExit = true;
}

bool SerialQueue::waitForQueuedTasks(std::chrono::milliseconds limit) {
    // Shared, so that a marker that runs after the wait gave up still has its flag to set.
    struct Marker {
        std::mutex mutex;
        std::condition_variable reached;
        bool ran = false;
    };
    auto marker = std::make_shared<Marker>();
    post([marker] {
        {
            std::lock_guard guard(marker->mutex);
            marker->ran = true;
        }
        marker->reached.notify_all();
    });
    std::unique_lock lock(marker->mutex);
    return marker->reached.wait_for(lock, limit, [&] { return marker->ran; });
}

void SerialQueue::run() {
    currentQueue = this;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, idleExit_, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty() && !stopping_ && workersKeptUntilExit)
                continue;
            if (tasks_.empty()) {
                // Stopping, or idle for a while: the next post starts a new worker.
                workerRunning_ = false;
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace korvane
