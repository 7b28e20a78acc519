#pragma once

// BoundedCallThread: a thread of its own that runs calls for one caller, who waits for each at
// most a time limit. A call that overruns keeps running on the thread (it cannot be stopped); its
// caller gets no answer, and calls made while it still runs get none at once instead of queueing
// behind it. For libraries that block on other processes and must stay on one thread.
//
// call() and post() from one thread at a time; tasks run in order on the worker.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace korvane::platform {

class BoundedCallThread {
public:
    // `onStart` runs first on the new thread, which is called `name` (the kernel keeps 15
    // characters).
    BoundedCallThread(const std::string& name, std::chrono::milliseconds limit,
                      std::function<void()> onStart);
    // Waits for the running task to end (an overrunning one too).
    ~BoundedCallThread();
    BoundedCallThread(const BoundedCallThread&) = delete;
    BoundedCallThread& operator=(const BoundedCallThread&) = delete;

    // Runs `task` and returns its result; none when it overran the limit or an earlier call is
    // still overrunning.
    template <class R>
    std::optional<R> call(std::function<R()> task) {
        auto slot = std::make_shared<Slot<R>>();
        if (!submit([task = std::move(task), slot] {
                auto result = task();
                std::lock_guard lock(slot->mutex);
                slot->result = std::move(result);
                slot->done = true;
                slot->doneSignal.notify_all();
            })) {
            return std::nullopt;
        }
        std::unique_lock lock(slot->mutex);
        if (!slot->doneSignal.wait_for(lock, limit_, [&] { return slot->done; })) {
            markOverrun();
            return std::nullopt;
        }
        return std::move(slot->result);
    }

    // Runs `task` later; nobody waits for it.
    void post(std::function<void()> task);

private:
    template <class R>
    struct Slot {
        std::mutex mutex;
        std::condition_variable doneSignal;
        bool done = false;
        std::optional<R> result;
    };

    // Queues a waited-for task; false while an overrunning one still runs.
    bool submit(std::function<void()> task);
    void markOverrun();
    void run(std::function<void()> onStart);

    const std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    // The task whose caller gave up is still running.
    bool overrunning_ = false;
    bool running_ = false;
    std::thread thread_;
};

}  // namespace korvane::platform
