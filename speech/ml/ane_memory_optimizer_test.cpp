#include "speech/ml/ane_memory_optimizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "speech/diarization/diarizer_error.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using Shape = std::vector<std::int64_t>;
using ml::MultiArrayDataType;

std::atomic<int> allocations{0};

// Counts owned allocations while it lives.
class AllocationCounter {
public:
    AllocationCounter() {
        allocations = 0;
        ml::internal::setAllocationHookForTest([](std::size_t) {
            ++allocations;
            return true;
        });
    }
    ~AllocationCounter() { ml::internal::setAllocationHookForTest(nullptr); }
    int count() const { return allocations.load(); }
};

TEST(ANEMemoryOptimizer, PoolHandsOutTheSameArrayUntilTheRequestChanges) {
    ANEMemoryOptimizer optimizer;
    AllocationCounter counter;
    const Shape shape{1, 160};
    auto first = optimizer.getPooledBuffer("offline_segmentation_audio_160", shape,
                                           MultiArrayDataType::Float32);
    ASSERT_TRUE(first.ok());
    (*first)->dataAs<float>()[5] = 3.5f;

    // Same key, shape and type: the very array, with what its last user left in it.
    auto again = optimizer.getPooledBuffer("offline_segmentation_audio_160", shape,
                                           MultiArrayDataType::Float32);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *first);
    EXPECT_EQ((*again)->dataAs<float>()[5], 3.5f);
    EXPECT_EQ(counter.count(), 1);

    // Another shape or type under the key: a new zero-filled array that takes the key over.
    for (const auto& [otherShape, type] : {std::pair{Shape{1, 320}, MultiArrayDataType::Float32},
                                           std::pair{shape, MultiArrayDataType::Float16}}) {
        auto other = optimizer.getPooledBuffer("offline_segmentation_audio_160", otherShape, type);
        ASSERT_TRUE(other.ok());
        EXPECT_NE(*other, *first);
        EXPECT_EQ((*other)->shape(), otherShape);
        EXPECT_EQ((*other)->dataType(), type);
        EXPECT_EQ((*other)->value(std::int64_t{5}).value(), 0.0);
    }
    auto back = optimizer.getPooledBuffer("offline_segmentation_audio_160", shape,
                                          MultiArrayDataType::Float32);
    ASSERT_TRUE(back.ok());
    EXPECT_NE(*back, *first);
    EXPECT_EQ((*back)->dataAs<float>()[5], 0.0f);
    EXPECT_EQ(optimizer.pooledBufferCountForTest(), 1u);
}

TEST(ANEMemoryOptimizer, PreallocateReplacesAndClearEmpties) {
    ANEMemoryOptimizer optimizer;
    const Shape shape{4, 16};
    auto pooled = optimizer.getPooledBuffer("embedding", shape, MultiArrayDataType::Float32);
    ASSERT_TRUE(pooled.ok());
    (*pooled)->dataAs<float>()[0] = 1.0f;

    ASSERT_TRUE(optimizer.preallocateBuffer("embedding", shape, MultiArrayDataType::Float32).ok());
    auto fresh = optimizer.getPooledBuffer("embedding", shape, MultiArrayDataType::Float32);
    ASSERT_TRUE(fresh.ok());
    EXPECT_NE(*fresh, *pooled);
    EXPECT_EQ((*fresh)->dataAs<float>()[0], 0.0f);

    ASSERT_TRUE(optimizer.preallocateBuffer("mask", {8}, MultiArrayDataType::Int32).ok());
    EXPECT_EQ(optimizer.pooledBufferCountForTest(), 2u);
    optimizer.clearBufferPool();
    EXPECT_EQ(optimizer.pooledBufferCountForTest(), 0u);
    // Arrays already handed out stay usable after the pool lets go of them.
    EXPECT_EQ((*fresh)->dataAs<float>()[63], 0.0f);
}

TEST(ANEMemoryOptimizer, AllocationFailureLeavesThePoolAsItWas) {
    ANEMemoryOptimizer optimizer;
    auto kept = optimizer.getPooledBuffer("audio", {16}, MultiArrayDataType::Float32);
    ASSERT_TRUE(kept.ok());

    ml::internal::setAllocationHookForTest([](std::size_t) { return false; });
    const auto failedGet = optimizer.getPooledBuffer("audio", {32}, MultiArrayDataType::Float32);
    const auto failedPreallocate =
        optimizer.preallocateBuffer("audio", {16}, MultiArrayDataType::Float32);
    const auto failedCreate = optimizer.createAlignedArray({16}, MultiArrayDataType::Float32);
    ml::internal::setAllocationHookForTest(nullptr);
    // An overflowing size fails the same way.
    const auto overflow =
        optimizer.getPooledBuffer("audio", {1LL << 40, 1LL << 40}, MultiArrayDataType::Float32);

    for (const Error& error :
         {failedGet.error(), failedPreallocate.error(), failedCreate.error(), overflow.error()}) {
        EXPECT_TRUE(DiarizerError::matches(error, DiarizerError::Kind::memoryAllocationFailed));
        EXPECT_EQ(error.message, "Failed to allocate aligned memory for the models.");
    }
    auto after = optimizer.getPooledBuffer("audio", {16}, MultiArrayDataType::Float32);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(*after, *kept);
}

TEST(ANEMemoryOptimizer, ViewsOutsideTheSourceAreRefused) {
    ANEMemoryOptimizer optimizer;
    auto source = optimizer.createAlignedArray({3, 16}, MultiArrayDataType::Float32);  // span 48
    ASSERT_TRUE(source.ok());

    struct Case {
        const char* name;
        Shape shape;
        std::int64_t offset;
        bool ok;
    };
    const Case cases[] = {
        {"ends exactly at the span", {2, 16}, 16, true},
        {"one row in the middle", {1, 16}, 16, true},
        {"one element past", {2, 16}, 17, false},
        {"negative offset", {1, 16}, -1, false},
        {"offset far past", {1}, 1000, false},
    };
    for (const auto& c : cases) {
        const auto view = optimizer.createZeroCopyView(*source, c.shape, c.offset);
        EXPECT_EQ(view.ok(), c.ok) << c.name;
        if (!view.ok()) {
            EXPECT_TRUE(
                DiarizerError::matches(view.error(), DiarizerError::Kind::invalidArrayBounds))
                << c.name;
            EXPECT_EQ(view.error().message, "Array bounds exceeded for zero-copy view.");
        }
    }
}

TEST(ANEMemoryOptimizer, ConcurrentRequestsAllocateOncePerKey) {
    ANEMemoryOptimizer optimizer;
    AllocationCounter counter;
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    const Shape shape{2, 40};
    std::vector<ml::MultiArray*> shared(kThreads, nullptr);
    std::atomic<bool> ownBuffersIntact{true};
    std::atomic<bool> sharedStable{true};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string key = "offline_embedding_row_major_" + std::to_string(t);
            for (int round = 0; round < kRounds; ++round) {
                // Each thread writes only its own key's array and must find its last write there.
                auto own = optimizer.getPooledBuffer(key, shape, MultiArrayDataType::Float32);
                auto common =
                    optimizer.getPooledBuffer("common", shape, MultiArrayDataType::Float32);
                if (!own.ok() || !common.ok()) {
                    ownBuffersIntact = false;
                    return;
                }
                float* data = (*own)->dataAs<float>();
                if (round > 0 && data[0] != static_cast<float>(round - 1 + t * 1000)) {
                    ownBuffersIntact = false;
                }
                data[0] = static_cast<float>(round + t * 1000);
                if (shared[t] == nullptr)
                    shared[t] = common->get();
                if (shared[t] != common->get())
                    sharedStable = false;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    EXPECT_TRUE(ownBuffersIntact);
    EXPECT_TRUE(sharedStable);
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(shared[t], shared[0]);
    EXPECT_EQ(counter.count(), kThreads + 1);
    EXPECT_EQ(optimizer.pooledBufferCountForTest(), static_cast<std::size_t>(kThreads + 1));
}

}  // namespace
}  // namespace korvane::speech
