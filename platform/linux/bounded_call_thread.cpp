#include "platform/linux/bounded_call_thread.h"

#include <utility>

#include "core/scheduling/thread_name.h"

namespace korvane::platform {

BoundedCallThread::BoundedCallThread(const std::string& name, std::chrono::milliseconds limit,
                                     std::function<void()> onStart)
    : limit_(limit),
      thread_([this, onStart = std::move(onStart)]() mutable { run(std::move(onStart)); }) {
    nameThread(thread_, name);
}

BoundedCallThread::~BoundedCallThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    thread_.join();
}

void BoundedCallThread::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    queued_.notify_all();
}

bool BoundedCallThread::submit(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (overrunning_)
            return false;
        tasks_.push_back(std::move(task));
    }
    queued_.notify_all();
    return true;
}

void BoundedCallThread::markOverrun() {
    std::lock_guard lock(mutex_);
    // The task may have ended just after the wait gave up.
    if (running_ || !tasks_.empty())
        overrunning_ = true;
}

void BoundedCallThread::run(std::function<void()> onStart) {
    if (onStart)
        onStart();
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            // Tasks still queued at shutdown run, so that what they hold is released here.
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            running_ = true;
        }
        task();
        std::lock_guard lock(mutex_);
        running_ = false;
        if (tasks_.empty())
            overrunning_ = false;
    }
}

}  // namespace korvane::platform
