#include "platform/ml/runtime/tensor_buffer_cache.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

class TensorBufferCacheTest : public ::testing::Test {
protected:
    void SetUp() override { releaseCachedTensorBuffers(); }
    void TearDown() override { releaseCachedTensorBuffers(); }
};

TEST_F(TensorBufferCacheTest, AGivenBackBufferServesRequestsFromHalfItsSizeUp) {
    struct Case {
        std::size_t given;
        std::size_t asked;
        bool reused;
    };
    const Case cases[] = {
        {1 * kMiB, 1 * kMiB, true},
        {1 * kMiB, 512 * kKiB, true},
        {1 * kMiB, 512 * kKiB - 4096, false},  // less than half: the buffer would be mostly idle
        {1 * kMiB, 1 * kMiB + 64, false},      // too small
        {32 * kKiB, 32 * kKiB, false},       // small buffers are left to the heap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.given << " given, " << c.asked << " asked");
        releaseCachedTensorBuffers();
        const TensorBuffer given = takeTensorBuffer(c.given);
        ASSERT_NE(given.data, nullptr);
        EXPECT_EQ(given.capacity, c.given);
        giveBackTensorBuffer(given);
        const TensorBuffer taken = takeTensorBuffer(c.asked);
        ASSERT_NE(taken.data, nullptr);
        EXPECT_GE(taken.capacity, c.asked);
        if (c.reused) {
            EXPECT_EQ(taken.data, given.data);
            EXPECT_EQ(taken.capacity, given.capacity);
            EXPECT_EQ(cachedTensorBufferBytes(), 0u);
        } else {
            // The given buffer stays cached (unless small) while new memory serves the request.
            EXPECT_EQ(cachedTensorBufferBytes(), c.given >= 64 * kKiB ? c.given : 0u);
        }
        giveBackTensorBuffer(taken);
    }
}

TEST_F(TensorBufferCacheTest, TheSmallestFittingBufferIsTakenAndTheOldestLeavesFirst) {
    const TensorBuffer large = takeTensorBuffer(12 * kMiB);
    const TensorBuffer medium = takeTensorBuffer(10 * kMiB);
    const TensorBuffer small = takeTensorBuffer(8 * kMiB);
    const TensorBuffer later = takeTensorBuffer(8 * kMiB);
    giveBackTensorBuffer(large);
    giveBackTensorBuffer(medium);
    giveBackTensorBuffer(small);
    EXPECT_EQ(cachedTensorBufferBytes(), 30 * kMiB);

    const TensorBuffer taken = takeTensorBuffer(9 * kMiB);
    EXPECT_EQ(taken.data, medium.data);
    giveBackTensorBuffer(taken);

    // 30 MiB held and 8 more: the cache keeps at most 32 MiB, so the oldest (12 MiB) is freed.
    giveBackTensorBuffer(later);
    EXPECT_EQ(cachedTensorBufferBytes(), 26 * kMiB);
    // A buffer larger than the whole cache is never kept.
    giveBackTensorBuffer(takeTensorBuffer(33 * kMiB));
    EXPECT_EQ(cachedTensorBufferBytes(), 26 * kMiB);
}

TEST_F(TensorBufferCacheTest, ATensorOfZerosOnAReusedBufferReadsZero) {
    const std::int64_t count = 256 * 1024;  // 1 MiB of fp32
    {
        auto dirty = Tensor::uninitialized(DType::Float32, {count});
        ASSERT_TRUE(dirty.ok());
        auto values = dirty->mutableData<float>();
        std::fill(values.begin(), values.end(), 7.0f);
    }
    EXPECT_EQ(cachedTensorBufferBytes(), 1 * kMiB);
    auto zeros = Tensor::zeros(DType::Float32, {count});
    ASSERT_TRUE(zeros.ok());
    EXPECT_EQ(cachedTensorBufferBytes(), 0u);  // the dirty buffer came back
    const auto values = zeros->data<float>();
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; }));
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
