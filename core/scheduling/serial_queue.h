#pragma once

// SerialQueue: a named executor that runs its tasks one at a time, in the order they were posted,
// on a worker thread of its own. The worker starts with the first task and ends once the queue has
// had nothing to do for a while (`idleExit`, kIdleExit unless a test says otherwise); the next task
// starts a new one (with the same name). So a queue that waits for work costs no thread, and the
// program's many queues do not keep a thread each while it rests. Destroying the queue runs the
// tasks already posted, then joins the worker.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/scheduling/executor.h"

namespace korvane {

class SerialQueue final : public Executor {
public:
    // How long a worker waits for the next task before it ends.
    static constexpr std::chrono::seconds kIdleExit{5};

    explicit SerialQueue(std::string name, std::chrono::milliseconds idleExit = kIdleExit);
    ~SerialQueue() override;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void post(std::function<void()> task) override;
    // Waits until the tasks posted before this call have run, at most `limit`; false when the
    // limit passed first. Never call it from the queue's own worker.
    bool waitForQueuedTasks(std::chrono::milliseconds limit);
    const std::string& name() const { return name_; }
    // True when called from this queue's worker thread.
    bool isCurrent() const;
    // Whether a worker thread runs now.
    bool hasWorkerForTest();

    // From this call on, every queue's worker that runs out of work waits for more until the
    // process ends, instead of ending after `idleExit`. The program calls it once its event loop
    // has returned: its queues live until the process ends, and a worker thread ending while the
    // process runs its exit handlers would run its libraries' thread-exit cleanup after those
    // libraries tore down their own (OpenSSL's per-thread state of the thread that first used it
    // is then never freed). Destroying a queue still ends its worker. Any thread.
    static void keepWorkersUntilExit();

    // Waits until every queue of the process has run the tasks posted to it before this call,
    // at most `limit` for them all together; returns the names of the queues still busy when the
    // limit passed (none when all ran). Queues with nothing to do are not woken. The program
    // calls it as it ends, once the work it runs has been told to stop: a task still running as
    // the process's exit handlers tear down the log and the libraries would write to them after
    // they have gone. Any thread but a queue's worker.
    static std::vector<std::string> waitForEveryQueue(std::chrono::milliseconds limit);

private:
    // Mutex held: starts a worker unless one runs.
    void startWorkerLocked();
    void run();
    // Posts `task` when the queue has a task running or waiting; false, posting nothing, when
    // it has none.
    bool postIfBusy(std::function<void()> task);

    std::string name_;
    std::chrono::milliseconds idleExit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    bool workerRunning_ = false;
    bool taskRunning_ = false;
    std::thread worker_;
};

}  // namespace korvane
