#pragma once

// ChunkWorkerPool: the recognisers that decode a long recording's chunks in parallel, each on a
// thread of its own, with the free-worker queue that hands out work. Worker 0 is the recogniser
// that asked for the transcription; the others are made for the request from its configuration
// and its already loaded bundle (ChunkRecognizer::makeWorker) and released with the pool.
//
// A worker is only ever given a job when it is in the free queue, and leaves the queue while the
// job runs, so no worker decodes two chunks at once; start() refuses (returns none) when the queue
// is empty instead of doubling up on a busy worker. start(), collect() and the counters belong to
// one driving thread; jobs run on the workers' threads. Destroying the pool waits for jobs still
// running.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/result.h"
#include "core/scheduling/serial_queue.h"
#include "speech/app_logger.h"
#include "speech/asr/chunking/chunk_recognizer.h"
#include "speech/asr/chunking/chunk_task.h"

namespace korvane::speech {

class ChunkWorkerPool {
public:
    using Job =
        std::function<Result<ChunkTaskResult>(ChunkRecognizer& worker, std::size_t workerIndex)>;

    struct Completion {
        std::size_t workerIndex = 0;
        Result<ChunkTaskResult> result;
    };

    // size = max(1, requested). With a size of 1, or a caller without a loaded bundle, the pool is
    // the caller alone; otherwise workers 1 ... size - 1 are made by caller.makeWorker().
    ChunkWorkerPool(ChunkRecognizer& caller, int requestedSize, const AppLogger& logger);
    ~ChunkWorkerPool();
    ChunkWorkerPool(const ChunkWorkerPool&) = delete;
    ChunkWorkerPool& operator=(const ChunkWorkerPool&) = delete;

    std::size_t size() const { return workers_.size(); }
    ChunkRecognizer& worker(std::size_t index) { return *workers_.at(index); }
    std::size_t freeCount() const { return free_.size(); }
    std::size_t inFlight() const { return inFlight_; }

    // Runs `job` on the worker at the front of the free queue and returns that worker's index;
    // none (nothing started) when every worker is busy.
    std::optional<std::size_t> start(Job job);
    // Waits for the next job to finish (in completion order) and puts its worker at the back of
    // the free queue; none when no job is in flight.
    std::optional<Completion> collect();

private:
    std::vector<std::unique_ptr<ChunkRecognizer>> owned_;
    std::vector<ChunkRecognizer*> workers_;
    std::deque<std::size_t> free_;
    std::size_t inFlight_ = 0;

    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<Completion> completions_;
    // Last, so they are destroyed (and their threads joined) before anything a job touches.
    std::vector<std::unique_ptr<SerialQueue>> queues_;
};

}  // namespace korvane::speech
