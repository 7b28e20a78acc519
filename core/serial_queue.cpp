#include "core/serial_queue.h"

#include <pthread.h>

#include <memory>

namespace korvane {

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)) {
    worker_ = std::thread([this] { run(); });
    // Thread names show in debuggers and `top -H`; the kernel keeps 15 characters.
    pthread_setname_np(worker_.native_handle(), name_.substr(0, 15).c_str());
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SerialQueue::post(std::function<void()> task) {
    {
        std::lock_guard guard(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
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
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace korvane
