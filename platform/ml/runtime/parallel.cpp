#include "platform/ml/runtime/parallel.h"

#include <cblas.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "core/scheduling/thread_name.h"

namespace korvane::platform::ml::runtime {

namespace {

thread_local bool insideChunk = false;

// Set in a child process forked from one whose pool had started: the child has none of the
// pool's threads, so its calls run inline (a job handed to a worker that is not there would never
// be let go of).
std::atomic<bool> forkedChild{false};

// How long an idle worker, and a caller waiting for its chunks, watch for work before they sleep.
// An encoder runs a thousand small ops a pass back to back: a worker that slept after each one is
// woken (on a virtual machine tens of microseconds, on a busy one a scheduler slice) for every op,
// while the op itself may take less. Small ops enlist only the first workers, so the others sit
// out a run of them: with a watch of 100 µs the workers of an eight-thread encoder pass fell
// asleep about a thousand times a pass and the caller about ninety, each woken by a futex call on
// the caller's path. With 3 ms, passes alternated with 100 µs ones in one process took a fifth
// less time on eight threads and a twentieth less on four (300 µs and 1 ms did as well there);
// on a virtual machine whose host was busy, where a sleeping core is slow to come back, four-
// thread passes took 25-38% less (300 µs: 2-8%, 1 ms: 6%, 2 ms: 16%). The watch still ends a few
// milliseconds after the last op, so the pool holds no cores while nothing runs.
constexpr auto kWatch = std::chrono::milliseconds(3);

// An idle worker stops watching sooner once no caller has handed out a job for this long. While a
// model runs, jobs come tens of microseconds apart (99% of a worker's waits in a two-thread
// encoder pass were under 100 µs); a longer silence means the caller has stopped, or has been
// taken off its core by another process. A worker that spins on then holds the one core the
// scheduler could move the caller to, and the caller waits behind the other process instead.
// With a busy loop of another process on one of two cores, two-thread encoder passes took 0.67 s
// (one thread: 0.37 s), 0.64 s with the loop free to run on either core, and 0.38 s and 0.40 s
// with this; four-thread passes on a machine busy with builds, which took 0.12 to 0.28 s, kept
// to 0.12. Workers left out of a run of small ops still watch while the caller hands the ops to
// the others.
constexpr auto kQuietCallers = std::chrono::microseconds(150);

// Jobs handed to the pool so far, by any caller: what an idle worker watches besides its mailbox.
alignas(64) std::atomic<std::uint32_t> jobsHanded{0};

void relax() {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
}

// Spins until `ready()`, kWatch has passed or `keepOn(now)` turns false (looked at every few
// microseconds); true when ready.
template <class Ready, class KeepOn>
bool watch(Ready ready, KeepOn keepOn) {
    const auto until = std::chrono::steady_clock::now() + kWatch;
    for (int round = 0;; ++round) {
        if (ready()) {
            return true;
        }
        relax();
        if (round % 64 == 63) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= until || !keepOn(now)) {
                return ready();
            }
        }
    }
}

// True while some caller has handed out a job within kQuietCallers.
class CallersActive {
public:
    CallersActive()
        : seen_(jobsHanded.load(std::memory_order_relaxed)),
          changed_(std::chrono::steady_clock::now()) {}

    bool operator()(std::chrono::steady_clock::time_point now) {
        const std::uint32_t handed = jobsHanded.load(std::memory_order_relaxed);
        if (handed != seen_) {
            seen_ = handed;
            changed_ = now;
        }
        return now - changed_ < kQuietCallers;
    }

private:
    std::uint32_t seen_;
    std::chrono::steady_clock::time_point changed_;
};

// Sleeps while `word` holds `expected` (returns at once when it does not, and may return early).
void futexWait(std::atomic<std::uint32_t>& word, std::uint32_t expected) {
    static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, expected,
            nullptr, nullptr, 0);
}

void futexWakeAll(std::atomic<std::uint32_t>& word) {
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, INT32_MAX,
            nullptr, nullptr, 0);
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

// One parallelFor call. Chunks are claimed through an atomic counter by whoever gets there first
// (the caller or a worker it enlisted), so a worker that wakes late finds the chunks taken rather
// than holding the caller up. `finished` counts finished chunks; its top bit says the caller sleeps
// on it. `holders` counts enlisted workers that may still read the job: it is reused only at 0.
struct Job {
    static constexpr std::uint32_t kCallerSleeps = 1u << 31;

    const std::function<void(std::int64_t, std::int64_t)>* body = nullptr;
    std::int64_t count = 0;
    std::uint32_t chunks = 0;
    std::atomic<bool> failed{false};
    std::exception_ptr error;  // the first exception a chunk threw; written once, under `failed`

    alignas(64) std::atomic<std::uint32_t> next{0};
    alignas(64) std::atomic<std::uint32_t> finished{0};
    alignas(64) std::atomic<std::uint32_t> holders{0};

    bool allFinished() const {
        return (finished.load(std::memory_order_acquire) & ~kCallerSleeps) == chunks;
    }

    // Runs chunks until none is left. After a chunk threw, the chunks still unclaimed are counted
    // as finished without running.
    void work() {
        const bool wasInside = insideChunk;
        insideChunk = true;
        for (;;) {
            const std::uint32_t index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= chunks) {
                break;
            }
            if (!failed.load(std::memory_order_relaxed)) {
                // Chunk `index` of `chunks` near-equal ones: the first count % chunks hold one
                // index more than the others.
                const std::int64_t size = count / chunks;
                const std::int64_t longer = count % chunks;
                const std::int64_t begin = index * size + std::min<std::int64_t>(index, longer);
                try {
                    (*body)(begin, begin + size + (index < longer ? 1 : 0));
                } catch (...) {
                    if (!failed.exchange(true, std::memory_order_acq_rel)) {
                        error = std::current_exception();
                    }
                }
            }
            const std::uint32_t before = finished.fetch_add(1, std::memory_order_acq_rel);
            if ((before & ~kCallerSleeps) + 1 == chunks && (before & kCallerSleeps) != 0) {
                futexWakeAll(finished);
            }
        }
        insideChunk = wasInside;
    }

    // The caller's side: waits until every chunk has finished, watching first, then sleeping.
    void join() {
        if (watch([this] { return allFinished(); }, [](auto) { return true; })) {
            return;
        }
        for (;;) {
            std::uint32_t seen = finished.load(std::memory_order_acquire);
            if ((seen & ~kCallerSleeps) == chunks) {
                return;
            }
            if ((seen & kCallerSleeps) == 0 &&
                !finished.compare_exchange_weak(seen, seen | kCallerSleeps,
                                                std::memory_order_acq_rel)) {
                continue;
            }
            futexWait(finished, seen | kCallerSleeps);
        }
    }
};

// The jobs one calling thread has used, kept for its next calls: a job a late worker still reads
// is passed over until that worker lets go of it.
class JobCache {
public:
    ~JobCache() {
        for (const auto& job : jobs_) {
            while (!forkedChild.load(std::memory_order_relaxed) &&
                   job->holders.load(std::memory_order_acquire) != 0) {
                std::this_thread::yield();
            }
        }
    }

    Job& take() {
        for (const auto& job : jobs_) {
            if (job->holders.load(std::memory_order_acquire) == 0) {
                return *job;
            }
        }
        return *jobs_.emplace_back(std::make_unique<Job>());
    }

private:
    std::vector<std::unique_ptr<Job>> jobs_;
};

thread_local JobCache jobCache;

// A worker's mailbox. A caller enlists an idle or sleeping worker by moving its state to kClaimed,
// leaves the job and moves it to kGiven (waking it if it slept). The worker runs the job, goes back
// to kIdle and watches its own state only, so enlisting touches no lock and no shared queue.
struct alignas(64) Worker {
    static constexpr std::uint32_t kIdle = 0;
    static constexpr std::uint32_t kSleeping = 1;
    static constexpr std::uint32_t kClaimed = 2;
    static constexpr std::uint32_t kGiven = 3;

    std::atomic<std::uint32_t> state{kIdle};
    Job* job = nullptr;  // written under kClaimed, read under kGiven

    // Gives `given` to this worker if it is free; false when another caller has it.
    bool tryGive(Job& given) {
        std::uint32_t seen = state.load(std::memory_order_relaxed);
        if (seen != kIdle && seen != kSleeping) {
            return false;
        }
        if (!state.compare_exchange_strong(seen, kClaimed, std::memory_order_acquire)) {
            return false;
        }
        given.holders.fetch_add(1, std::memory_order_relaxed);
        job = &given;
        state.store(kGiven, std::memory_order_release);
        if (seen == kSleeping) {
            futexWakeAll(state);
        }
        return true;
    }

    // Waits until a job is given.
    void awaitJob() {
        if (watch([this] { return state.load(std::memory_order_acquire) == kGiven; },
                  CallersActive())) {
            return;
        }
        for (;;) {
            std::uint32_t seen = state.load(std::memory_order_acquire);
            if (seen == kGiven) {
                return;
            }
            if (seen == kClaimed) {  // a caller is between enlisting and giving: a few stores away
                relax();
                continue;
            }
            if (seen == kIdle &&
                !state.compare_exchange_weak(seen, kSleeping, std::memory_order_acq_rel)) {
                continue;
            }
            futexWait(state, kSleeping);
        }
    }

    [[noreturn]] void loop() {
        for (;;) {
            awaitJob();
            Job* given = job;
            given->work();
            // Free for the next call before letting go of this job, so a caller that returns and
            // calls again at once finds this worker ready.
            state.store(kIdle, std::memory_order_release);
            given->holders.fetch_sub(1, std::memory_order_release);
        }
    }
};

// The pool lives as long as the process and is never torn down: its workers only ever touch their
// own mailboxes and the jobs they are given, so they may sleep on through the process's exit,
// and nothing waits at exit for threads a forked child does not have.
class Pool {
public:
    Pool() : workers_(static_cast<std::size_t>(coreBudget() - 1)) {
        pthread_atfork(nullptr, nullptr,
                       [] { forkedChild.store(true, std::memory_order_relaxed); });
        for (auto& worker : workers_) {
            std::thread thread([&worker] { worker.loop(); });
            nameThread(thread, "ml-worker");
            thread.detach();
        }
    }

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Enlists up to `helpers` free workers for `job`; the first workers are asked first, so the
    // last ones sleep while work is too small to need them.
    void enlist(Job& job, std::int64_t helpers) {
        for (auto& worker : workers_) {
            if (helpers == 0) {
                return;
            }
            if (worker.tryGive(job)) {
                --helpers;
            }
        }
    }

private:
    std::vector<Worker> workers_;
};

Pool& pool() {
    static Pool& shared = *new Pool;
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
    if (insideChunk || threads == 1 || count <= grain ||
        forkedChild.load(std::memory_order_relaxed)) {
        body(0, count);
        return;
    }
    Job& job = jobCache.take();
    job.body = &body;
    job.count = count;
    // A few chunks per thread evens out uneven chunk costs. Their sizes differ by one index at
    // most: rounded up to a common size, 20 convolution tiles over four threads went as ten
    // chunks of two, and the last two threads' chunks ran while the others waited.
    job.chunks = static_cast<std::uint32_t>(std::min(count / grain, threads * 4));
    job.failed.store(false, std::memory_order_relaxed);
    job.error = nullptr;
    job.next.store(0, std::memory_order_relaxed);
    job.finished.store(0, std::memory_order_relaxed);
    jobsHanded.fetch_add(1, std::memory_order_relaxed);
    pool().enlist(job, std::min<std::int64_t>(threads - 1, job.chunks - 1));
    job.work();
    job.join();
    if (job.failed.load(std::memory_order_acquire)) {
        std::exception_ptr error = std::move(job.error);
        job.error = nullptr;
        std::rethrow_exception(error);
    }
}

}  // namespace korvane::platform::ml::runtime
