#include "speech/asr/chunking/chunk_worker_pool.h"

#include <gtest/gtest.h>

#include <condition_variable>

#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/testing/fake_chunk_recognizer.h"

namespace korvane::speech {
namespace {

using testing::FakeChunkRecognizer;

class ChunkWorkerPoolTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeChunkRecognizer::Shared> shared =
        std::make_shared<FakeChunkRecognizer::Shared>();
    FakeChunkRecognizer caller{shared};
    AppLogger logger{"ChunkProcessor"};
};

TEST_F(ChunkWorkerPoolTest, SizeFollowsTheRequestAndTheLoadedBundle) {
    struct Case {
        int requested;
        bool loaded;
        std::size_t size;
    };
    for (const Case c : {Case{4, true, 4}, Case{1, true, 1}, Case{0, true, 1}, Case{4, false, 1}}) {
        shared->traits.loaded = c.loaded;
        ChunkWorkerPool pool(caller, c.requested, logger);
        EXPECT_EQ(pool.size(), c.size) << c.requested << c.loaded;
        EXPECT_EQ(&pool.worker(0), &caller);
    }
}

TEST_F(ChunkWorkerPoolTest, BusyWorkersAreNeverHandedAnotherJob) {
    ChunkWorkerPool pool(caller, 2, logger);
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    const auto blockingJob = [&](ChunkRecognizer&,
                                 std::size_t index) -> Result<ChunkProcessor::TaskResult> {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
        return ChunkProcessor::TaskResult{index, {}, index};
    };
    EXPECT_EQ(pool.start(blockingJob), 0u);
    EXPECT_EQ(pool.start(blockingJob), 1u);
    // Every worker is busy: the pool refuses rather than double up.
    EXPECT_EQ(pool.start(blockingJob), std::nullopt);
    EXPECT_EQ(pool.inFlight(), 2u);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    const auto first = pool.collect();
    ASSERT_TRUE(first && first->result.ok());
    // The freed worker goes to the back of the queue and is handed the next job.
    EXPECT_EQ(pool.start(blockingJob), first->workerIndex);
    ASSERT_TRUE(pool.collect());
    ASSERT_TRUE(pool.collect());
    EXPECT_EQ(pool.collect(), std::nullopt);
    EXPECT_EQ(pool.freeCount(), 2u);
}

TEST_F(ChunkWorkerPoolTest, CompletionsArriveInFinishingOrderWithTheirErrors) {
    ChunkWorkerPool pool(caller, 2, logger);
    std::mutex mutex;
    std::condition_variable changed;
    // The first job finishes only after the second one's completion has been collected, so
    // the order does not depend on which thread the scheduler runs first.
    bool firstCollected = false;
    ASSERT_TRUE(
        pool.start([&](ChunkRecognizer&, std::size_t) -> Result<ChunkProcessor::TaskResult> {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return firstCollected; });
            return fail(Error{"model", "failed"});
        }));
    ASSERT_TRUE(
        pool.start([&](ChunkRecognizer&, std::size_t index) -> Result<ChunkProcessor::TaskResult> {
            return ChunkProcessor::TaskResult{7, {}, index};
        }));
    const auto first = pool.collect();
    {
        std::lock_guard lock(mutex);
        firstCollected = true;
    }
    changed.notify_all();
    ASSERT_TRUE(first && first->result.ok());
    EXPECT_EQ(first->result->index, 7u);
    const auto second = pool.collect();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->result.ok());
    EXPECT_EQ(second->workerIndex, 0u);
}

}  // namespace
}  // namespace korvane::speech
