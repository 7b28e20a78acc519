#include "core/scheduling/serial_queue.h"

#include <atomic>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "core/scheduling/thread_name.h"

namespace korvane {
namespace {

// The queue whose worker runs on this thread; null elsewhere.
thread_local const SerialQueue* currentQueue = nullptr;

// Set once the process has begun to end: idle workers then wait until it has.
std::atomic<bool> workersKeptUntilExit{false};

// Every queue of the process, for the wait at its end. Never destroyed: queues that live until the
// process ends leave it during the exit handlers.
struct Queues {
    std::mutex mutex;
    std::set<SerialQueue*> all;
};
Queues& queues() {
    static Queues* const instance = new Queues;
    return *instance;
}

}  // namespace

SerialQueue::SerialQueue(std::string name, std::chrono::milliseconds idleExit)
    : name_(std::move(name)), idleExit_(idleExit) {
    std::lock_guard guard(queues().mutex);
    queues().all.insert(this);
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard guard(queues().mutex);
        queues().all.erase(this);
    }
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
            taskRunning_ = true;
        }
        task();
        // Destroyed before the queue reads as idle: a task's captures may log as they go.
        task = nullptr;
        std::lock_guard guard(mutex_);
        taskRunning_ = false;
    }
}

bool SerialQueue::postIfBusy(std::function<void()> task) {
    {
        std::lock_guard guard(mutex_);
        if (tasks_.empty() && !taskRunning_)
            return false;
        tasks_.push_back(std::move(task));
        startWorkerLocked();
    }
    wake_.notify_one();
    return true;
}

std::vector<std::string> SerialQueue::waitForEveryQueue(std::chrono::milliseconds limit) {
    // Shared with the markers, which may run after the wait gave up.
    struct Markers {
        std::mutex mutex;
        std::condition_variable reached;
        std::set<std::string> waiting;
    };
    auto markers = std::make_shared<Markers>();
    {
        // Held while the markers are posted, so that no queue goes meanwhile; one that goes
        // afterwards still runs its marker as it ends.
        std::lock_guard guard(queues().mutex);
        for (SerialQueue* queue : queues().all) {
            // Queues may share a name: each is waited for under its name and address.
            const std::string key = fmt::format("{} ({})", queue->name(), fmt::ptr(queue));
            std::lock_guard waiting(markers->mutex);
            const bool posted = queue->postIfBusy([markers, key] {
                {
                    std::lock_guard guard(markers->mutex);
                    markers->waiting.erase(key);
                }
                markers->reached.notify_all();
            });
            if (posted)
                markers->waiting.insert(key);
        }
    }
    std::unique_lock lock(markers->mutex);
    markers->reached.wait_for(lock, limit, [&] { return markers->waiting.empty(); });
    std::vector<std::string> busy;
    for (const std::string& key : markers->waiting)
        busy.push_back(key.substr(0, key.rfind(" (")));
    return busy;
}

}  // namespace korvane
