#include "speech/ml/ml_array_cache.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

using platform::ml::MultiArrayDataType;
using Shape = std::vector<std::int64_t>;

TEST(MLArrayCache, ReturnedArrayIsHandedOutAgainWithItsContents) {
    MLArrayCache cache;
    auto array = cache.getArray({1, 240000}, MultiArrayDataType::Float32).value();
    EXPECT_EQ(array->value(0).value(), 0) << "new arrays start zeroed";
    ASSERT_TRUE(array->setValue(0, 0.25).ok());
    cache.returnArray(array);

    auto again = cache.getArray({1, 240000}, MultiArrayDataType::Float32).value();
    auto otherType = cache.getArray({1, 240000}, MultiArrayDataType::Float16).value();

    EXPECT_EQ(again, array);
    EXPECT_EQ(again->value(0).value(), 0.25);
    EXPECT_NE(otherType, array);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again->data()) % 64, 0u);
}

TEST(MLArrayCache, PoolIsLastInFirstOut) {
    MLArrayCache cache;
    auto first = cache.getArray({4}, MultiArrayDataType::Int32).value();
    auto second = cache.getArray({4}, MultiArrayDataType::Int32).value();
    cache.returnArray(first);
    cache.returnArray(second);

    EXPECT_EQ(cache.getArray({4}, MultiArrayDataType::Int32).value(), second);
    EXPECT_EQ(cache.getArray({4}, MultiArrayDataType::Int32).value(), first);
}

TEST(MLArrayCache, ShapesThatExtendOneAnotherAreDistinctKeys) {
    MLArrayCache cache;
    const Shape shapes[] = {{1}, {1, 1}, {1, 1, 1}, {2}, {1, 2}};
    std::vector<std::shared_ptr<platform::ml::MultiArray>> arrays;
    for (const Shape& shape : shapes) {
        arrays.push_back(cache.getArray(shape, MultiArrayDataType::Int32).value());
        cache.returnArray(arrays.back());
    }
    EXPECT_EQ(cache.keyCount(), std::size(shapes));
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        EXPECT_EQ(cache.pooledCount(shapes[i], MultiArrayDataType::Int32), 1u) << i;
        EXPECT_EQ(cache.getArray(shapes[i], MultiArrayDataType::Int32).value(), arrays[i]) << i;
    }
}

TEST(MLArrayCache, BorrowedArrayGoesBackUnlessReleased) {
    MLArrayCache cache;
    std::shared_ptr<platform::ml::MultiArray> lent;
    {
        auto borrowed = cache.borrow({3}, MultiArrayDataType::Float32).value();
        lent = borrowed.get();
        auto moved = std::move(borrowed);
        EXPECT_EQ(moved.get(), lent);
        EXPECT_EQ(cache.pooledCount({3}, MultiArrayDataType::Float32), 0u);
    }
    EXPECT_EQ(cache.pooledCount({3}, MultiArrayDataType::Float32), 1u) << "given back once";
    {
        auto borrowed = cache.borrow({3}, MultiArrayDataType::Float32).value();
        EXPECT_EQ(borrowed.get(), lent);
        EXPECT_EQ(borrowed.release(), lent);
    }
    EXPECT_EQ(cache.pooledCount({3}, MultiArrayDataType::Float32), 0u)
        << "a released array stays out";
}

TEST(MLArrayCache, BudgetIsDividedAmongTheKeysPresent) {
    MLArrayCache cache;
    const Shape keys[] = {{1}, {2}, {3}};
    for (const Shape& shape : keys)
        cache.returnArray(cache.getArray(shape, MultiArrayDataType::Float32).value());
    ASSERT_EQ(cache.keyCount(), 3u);

    // 100 / 3 keys = 33 per key.
    for (int i = 0; i < 40; ++i)
        cache.returnArray(
            platform::ml::MultiArray::create({1}, MultiArrayDataType::Float32).value());

    EXPECT_EQ(cache.pooledCount({1}, MultiArrayDataType::Float32), 33u);
}

TEST(MLArrayCache, SingleKeyMayUseTheWholeBudget) {
    MLArrayCache cache(10);
    for (int i = 0; i < 12; ++i)
        cache.returnArray(
            platform::ml::MultiArray::create({2}, MultiArrayDataType::Float32).value());
    EXPECT_EQ(cache.pooledCount({2}, MultiArrayDataType::Float32), 10u);
}

TEST(MLArrayCache, PrewarmFillsEachShapeByTheNumberOfShapes) {
    struct Case {
        std::size_t shapes;
        std::size_t perShape;
    };
    for (const Case c : {Case{1, 5}, Case{30, 3}, Case{150, 0}}) {
        MLArrayCache cache;
        std::vector<Shape> shapes;
        for (std::size_t i = 0; i < c.shapes; ++i)
            shapes.push_back({1, static_cast<std::int64_t>(i + 1)});

        cache.prewarm(shapes, MultiArrayDataType::Float32);

        EXPECT_EQ(cache.pooledCount(shapes.front(), MultiArrayDataType::Float32), c.perShape)
            << c.shapes << " shapes";
        EXPECT_EQ(cache.pooledCount(shapes.back(), MultiArrayDataType::Float32), c.perShape)
            << c.shapes << " shapes";
    }
}

TEST(MLArrayCache, PrewarmReplacesAnEarlierPool) {
    MLArrayCache cache;
    cache.prewarm({{2, 1, 640}}, MultiArrayDataType::Float32);
    cache.prewarm({{2, 1, 640}}, MultiArrayDataType::Float32);
    EXPECT_EQ(cache.pooledCount({2, 1, 640}, MultiArrayDataType::Float32), 5u);
}

bool refuseHugeAllocations(std::size_t bytes) {
    return bytes < (1u << 20);
}

TEST(MLArrayCache, PrewarmSwallowsAFailedShapeAndGoesOn) {
    MLArrayCache cache;
    cache.prewarm({{4}}, MultiArrayDataType::Float32);
    cache.returnArray(
        platform::ml::MultiArray::create({1, 1 << 20}, MultiArrayDataType::Float32).value());
    platform::ml::internal::setAllocationHookForTest(&refuseHugeAllocations);

    cache.prewarm({{1, 1 << 20}, {8}}, MultiArrayDataType::Float32);
    const auto failed = cache.getArray({1, 1 << 21}, MultiArrayDataType::Float32);
    platform::ml::internal::setAllocationHookForTest(nullptr);

    EXPECT_EQ(cache.pooledCount({1, 1 << 20}, MultiArrayDataType::Float32), 1u)
        << "the failed shape keeps its old pool";
    EXPECT_EQ(cache.pooledCount({8}, MultiArrayDataType::Float32), 5u);
    EXPECT_FALSE(failed.ok()) << "getArray reports the allocation failure";
}

TEST(MLArrayCache, ClearEmptiesThePool) {
    MLArrayCache cache;
    cache.prewarm({{1}, {2}}, MultiArrayDataType::Int32);
    cache.clear();
    EXPECT_EQ(cache.keyCount(), 0u);
}

}  // namespace
}  // namespace korvane::speech
