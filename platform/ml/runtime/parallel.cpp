#include "platform/ml/runtime/parallel.h"

#include <cblas.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane::platform::ml::runtime {

namespace {

thread_local bool insideChunk = false;

// How long an idle thread watches for work before it sleeps. An encoder runs a thousand small
// ops a pass back to back: a worker that slept after each one is woken (on a virtual machine
// tens of microseconds, on a busy one a scheduler slice) for every op, while the op itself may
// take less. A short watch keeps the pool ready without holding cores while nothing runs.
constexpr auto kWatch = std::chrono::microseconds(100);

void relax() {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
}

// Spins until `ready()` or kWatch has passed; true when ready.
template <class Ready>
bool watch(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + kWatch;
    for (int round = 0;; ++round) {
        if (ready()) {
            return true;
        }
        relax();
        if (round % 64 == 63 && std::chrono::steady_clock::now() >= until) {
            return ready();
        }
    }
}

// Cores this process may run on (its affinity mask, which taskset and container CPU sets narrow),
// else the machine's core count.
int coreBudget() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) {
        return CPU_COUNT(&set);
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// OpenBLAS runs on the thread that calls it; the pool is the one thread budget (parallel.h). Set
// when the library is loaded, before the first product. OpenBLAS starts a thread per core as it
// loads, which a single-threaded library never uses: they are ended here, so the process does
// not keep them idle for its whole life.
extern "C" int blas_thread_shutdown_(void);

[[maybe_unused]] const bool blasThreadsSet = [] {
    openblas_set_num_threads(1);
    blas_thread_shutdown_();
    return true;
}();

// One parallelFor call: chunks are claimed through an atomic counter by whoever gets there first
// (the caller or any worker); the caller waits until every claimed chunk has finished.
struct Job {
    const std::function<void(std::int64_t, std::int64_t)>* body = nullptr;
    std::int64_t count = 0;
    std::int64_t chunk = 0;
    std::int64_t chunks = 0;
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;

    // Runs chunks until none is left; returns when this thread has no more to take.
    void work() {
        const bool wasInside = insideChunk;
        insideChunk = true;
        for (;;) {
            const std::int64_t index = next.fetch_add(1);
            if (index >= chunks) {
                break;
            }
            const std::int64_t begin = index * chunk;
            (*body)(begin, std::min(count, begin + chunk));
            if (done.fetch_add(1) + 1 == chunks) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
        insideChunk = wasInside;
    }
};

class Pool {
public:
    Pool() {
        const int cores = coreBudget();
        for (int i = 1; i < cores; ++i) {
            workers_.emplace_back([this] { loop(); });
        }
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_) {
            worker.join();
        }
    }

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    void submit(const std::shared_ptr<Job>& job, std::int64_t helpers) {
        {
            std::lock_guard lock(mutex_);
            for (std::int64_t i = 0; i < helpers; ++i) {
                queue_.push_back(job);
            }
            queued_.store(static_cast<std::int64_t>(queue_.size()), std::memory_order_release);
        }
        wake_.notify_all();
    }

private:
    void loop() {
        for (;;) {
            std::shared_ptr<Job> job;
            watch([this] { return queued_.load(std::memory_order_acquire) > 0; });
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) {
                    return;
                }
                job = std::move(queue_.front());
                queue_.pop_front();
                queued_.store(static_cast<std::int64_t>(queue_.size()), std::memory_order_release);
            }
            job->work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::atomic<std::int64_t> queued_{0};  // queue_.size(), read without the lock
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

Pool& pool() {
    static Pool shared;
    return shared;
}

}  // namespace

int parallelThreadCount() {
    return pool().threads();
}

void parallelFor(std::int64_t count, std::int64_t grain,
                 const std::function<void(std::int64_t, std::int64_t)>& body) {
    if (count <= 0) {
        return;
    }
    grain = std::max<std::int64_t>(grain, 1);
    const std::int64_t threads = parallelThreadCount();
    if (insideChunk || threads == 1 || count <= grain) {
        body(0, count);
        return;
    }
    auto job = std::make_shared<Job>();
    job->body = &body;
    job->count = count;
    // A few chunks per thread evens out uneven chunk costs.
    const std::int64_t wanted = std::min(count / grain, threads * 4);
    job->chunk = (count + wanted - 1) / wanted;
    job->chunks = (count + job->chunk - 1) / job->chunk;
    pool().submit(job, std::min(threads - 1, job->chunks - 1));
    job->work();
    if (watch([&] { return job->done.load() == job->chunks; })) {
        return;
    }
    std::unique_lock lock(job->mutex);
    job->finished.wait(lock, [&] { return job->done.load() == job->chunks; });
}

}  // namespace korvane::platform::ml::runtime
