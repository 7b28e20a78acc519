#pragma once

// The prefetch of the next chunk: while the manager decodes chunk N, a task on another executor
// computes chunk N + 1's mel features and encoder output from the caches after chunk N, with a mel
// front end and input arrays of its own and fresh prediction options. The manager collects the
// result after chunk N's write-back and hands it to chunk N + 1's step.
//
// PrefetchTask runs one prefetch at a time. start() posts it, wait() blocks until it has ended
// and takes its result, cancel() makes a prefetch that has not reached its prediction end without
// one. Whoever started a task waits for it before starting the next one or letting go of what it
// handed over; the task reads only what it was given.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "core/scheduling/executor.h"
#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_extractor.h"

namespace korvane::speech::internal {

struct PrefetchInputs {
    // The next chunk, alive until the task has been waited for.
    std::span<const float> samples;
    std::shared_ptr<platform::ml::MultiArray> cacheChannel;
    std::shared_ptr<platform::ml::MultiArray> cacheTime;
    std::shared_ptr<platform::ml::MultiArray> cacheLen;
    std::shared_ptr<platform::ml::MultiArray> melCache;
    std::shared_ptr<NemotronMelExtractor> extractor;
    std::shared_ptr<platform::ml::Model> encoder;
    std::int32_t promptId = 0;
    std::int64_t totalMelFrames = 0;
    std::int64_t melFeatures = 0;
    std::int64_t preEncodeCache = 0;
    // The energy gate's threshold: a quiet next chunk is left to its own step.
    float rmsThreshold = 0;
};

struct PrefetchedChunk {
    std::shared_ptr<platform::ml::MultiArray> encoded;
    std::shared_ptr<platform::ml::MultiArray> encoderProjection;
    std::shared_ptr<platform::ml::MultiArray> channelCache;
    std::shared_ptr<platform::ml::MultiArray> timeCache;
    std::shared_ptr<platform::ml::MultiArray> lengthCache;
    std::shared_ptr<platform::ml::MultiArray> melCache;
};

class PrefetchTask {
public:
    PrefetchTask() = default;
    PrefetchTask(const PrefetchTask&) = delete;
    PrefetchTask& operator=(const PrefetchTask&) = delete;
    // Waits for a task still running.
    ~PrefetchTask();

    // Posts the prefetch of `inputs` to `executor`. One task at a time: wait() for the last one
    // first.
    void start(Executor& executor, PrefetchInputs inputs);
    bool isPending() const;
    // Asks a running task to stop before its prediction.
    void cancel();
    // Blocks until the task has ended; its result: the prepared chunk, none (nothing to prepare,
    // cancelled, or an output missing), or the failure. None when no task was started.
    Result<std::optional<PrefetchedChunk>> wait();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool pending_ = false;
    std::atomic<bool> cancelled_{false};
    PrefetchInputs inputs_;
    Result<std::optional<PrefetchedChunk>> result_{std::nullopt};
    // The task's own reusable inputs.
    std::shared_ptr<platform::ml::MultiArray> melInput_;
    std::shared_ptr<platform::ml::MultiArray> melLength_;
    std::shared_ptr<platform::ml::MultiArray> promptInput_;
};

// The prefetch itself, run on the calling thread (the task's body).
Result<std::optional<PrefetchedChunk>> prefetchNextChunk(
    const PrefetchInputs& inputs, std::shared_ptr<platform::ml::MultiArray>& melInput,
    std::shared_ptr<platform::ml::MultiArray>& melLength,
    std::shared_ptr<platform::ml::MultiArray>& promptInput, const std::atomic<bool>& cancelled);

}  // namespace korvane::speech::internal
