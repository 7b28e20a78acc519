#include "speech/asr/chunking/chunk_worker_pool.h"

#include <algorithm>
#include <string>

#include "speech/asr/internal/out_of_memory.h"

namespace korvane::speech {

ChunkWorkerPool::ChunkWorkerPool(ChunkRecognizer& caller, int requestedSize,
                                 const AppLogger& logger) {
    const int size = std::max(1, requestedSize);
    workers_.push_back(&caller);
    if (size > 1 && caller.modelTraits().loaded) {
        for (int i = 1; i < size; ++i) {
            std::unique_ptr<ChunkRecognizer> worker = caller.makeWorker();
            if (!worker) {
                break;
            }
            workers_.push_back(worker.get());
            owned_.push_back(std::move(worker));
        }
        logger.debug("ChunkProcessor using worker pool of size {}", workers_.size());
    }
    for (std::size_t i = 0; i < workers_.size(); ++i) {
        free_.push_back(i);
        queues_.push_back(std::make_unique<SerialQueue>("chunk-worker-" + std::to_string(i)));
    }
}

ChunkWorkerPool::~ChunkWorkerPool() {
    // Join the worker threads first; their jobs post into completions_.
    queues_.clear();
}

std::optional<std::size_t> ChunkWorkerPool::start(Job job) {
    if (free_.empty()) {
        return std::nullopt;
    }
    const std::size_t index = free_.front();
    free_.pop_front();
    ++inFlight_;
    ChunkRecognizer* worker = workers_[index];
    queues_[index]->post([this, index, worker, job = std::move(job)] {
        // A chunk that runs out of memory fails with an error instead of ending the process.
        Completion completion{
            index, internal::failingWhenOutOfMemory([&] { return job(*worker, index); })};
        {
            std::lock_guard lock(mutex_);
            completions_.push_back(std::move(completion));
        }
        finished_.notify_one();
    });
    return index;
}

std::optional<ChunkWorkerPool::Completion> ChunkWorkerPool::collect() {
    if (inFlight_ == 0) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !completions_.empty(); });
    Completion completion = std::move(completions_.front());
    completions_.pop_front();
    lock.unlock();
    --inFlight_;
    free_.push_back(completion.workerIndex);
    return completion;
}

}  // namespace korvane::speech
